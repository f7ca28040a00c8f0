/*
 * Carries calls from game code to C++ objects that play the Java side, and text messages back to
 * scene objects. A process-wide registry, guarded by one mutex, maps class names to constructors
 * and statics; lookups copy what they need under the lock, and registered functions run after it
 * is released. Failures travel as exception text inside a JavaResult until Check prints them and
 * stores them for the calling thread. Messages take the opposite road, queued on the engine and
 * resolved to a scene object only on delivery.
 */
#include "engine/android/AndroidJava.h"

#include "engine/android/AndroidActivityStandIn.h"

#include <map>
#include <mutex>

#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Messages.h"

namespace engine {

// ---------------------------------------------------------------- JavaObject

JavaResult JavaObject::Invoke(const std::string& method, const JavaArgs& args) {
  auto it = m_methods.find(method);
  // An unknown name becomes a result, not a C++ exception, so callers handle it like a failure
  // raised by the method itself.
  if (it == m_methods.end()) return JavaResult::Throw("java.lang.NoSuchMethodError", m_className + "." + method);
  return it->second(args);
}

JavaResult JavaObject::GetField(const std::string& name) const {
  auto it = m_fields.find(name);
  if (it == m_fields.end()) return JavaResult::Throw("java.lang.NoSuchFieldError", m_className + "." + name);
  return JavaResult::Return(it->second);
}

void JavaObject::SetField(const std::string& name, JavaValue value) { m_fields[name] = std::move(value); }

void JavaObject::DefineMethod(const std::string& name, Method method) { m_methods[name] = std::move(method); }

// ---------------------------------------------------------------- the class registry

namespace {

// The first registration of any kind creates the entry, so a class given only statics has an empty
// constructor and cannot be instantiated.
struct JavaClassEntry {
  AndroidJava::Constructor constructor;
  std::map<std::string, JavaValue> staticFields;
  std::map<std::string, AndroidJava::StaticMethod> staticMethods;
};

struct Registry {
  std::mutex mutex;
  std::map<std::string, JavaClassEntry> classes;

  // Fills the map directly: SetStaticField would call TheRegistry again while its static is still
  // being initialized.
  Registry() {
    // The device: the engine's player class with the process's one activity.
    classes[AndroidJava::kPlayerClass].staticFields["currentActivity"] =
        std::make_shared<AndroidActivityStandIn>();
  }
};

Registry& TheRegistry() {
  // Built on first use, so registrations made during static initialization of other sources find
  // it ready; the language makes that first construction thread-safe.
  static Registry registry;
  return registry;
}

// One text per thread, so a failure elsewhere cannot replace the one a caller is about to read.
thread_local std::string t_lastException;

JavaResult NoClass(const std::string& className) {
  return JavaResult::Throw("java.lang.ClassNotFoundException", className);
}

}  // namespace

void AndroidJava::RegisterClass(const std::string& className, Constructor constructor) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  // Indexing adds a missing class but keeps the statics of an existing one; only the constructor
  // is replaced.
  r.classes[className].constructor = std::move(constructor);
}

void AndroidJava::RegisterStaticMethod(const std::string& className, const std::string& method, StaticMethod fn) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  r.classes[className].staticMethods[method] = std::move(fn);
}

void AndroidJava::SetStaticField(const std::string& className, const std::string& field, JavaValue value) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  r.classes[className].staticFields[field] = std::move(value);
}

void AndroidJava::UnregisterClass(const std::string& className) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  r.classes.erase(className);
}

bool AndroidJava::HasClass(const std::string& className) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  return r.classes.count(className) != 0;
}

JavaResult AndroidJava::NewObject(const std::string& className, const JavaArgs& args) {
  Constructor ctor;
  {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.classes.find(className);
    if (it == r.classes.end()) return NoClass(className);
    // A copy, so the function stays valid if the class is unregistered or re-registered while it
    // runs.
    ctor = it->second.constructor;
  }
  if (!ctor) return JavaResult::Throw("java.lang.InstantiationException", className);
  // The constructor runs outside the lock: it may use the registry itself.
  JavaResult made = ctor(args);
  // Success must mean a non-null object. The handle's constructor relies on this when it takes the
  // pointer out with std::get, which would throw on any other type.
  if (made.ok() && (!std::holds_alternative<JavaObjectPtr>(made.value) || !std::get<JavaObjectPtr>(made.value)))
    return JavaResult::Throw("java.lang.InstantiationException", className);
  return made;
}

JavaResult AndroidJava::GetStaticField(const std::string& className, const std::string& field) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.classes.find(className);
  if (it == r.classes.end()) return NoClass(className);
  auto f = it->second.staticFields.find(field);
  if (f == it->second.staticFields.end()) return JavaResult::Throw("java.lang.NoSuchFieldError", className + "." + field);
  // The value is copied while the lock is held; for an object this copies the pointer, so all
  // readers share the same object.
  return JavaResult::Return(f->second);
}

JavaResult AndroidJava::CallStatic(const std::string& className, const std::string& method, const JavaArgs& args) {
  StaticMethod fn;
  {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.classes.find(className);
    if (it == r.classes.end()) return NoClass(className);
    auto m = it->second.staticMethods.find(method);
    if (m == it->second.staticMethods.end())
      return JavaResult::Throw("java.lang.NoSuchMethodError", className + "." + method);
    // Copied for the same reason as a constructor, and called unlocked because the mutex is not
    // recursive: a static method that sets a static field would otherwise deadlock.
    fn = m->second;
  }
  return fn(args);
}

void AndroidJava::SendMessage(const std::string& objectName, const std::string& method, const std::string& message) {
  Engine* eng = Engine::Current();
  // Without a running engine there is no queue, and the message is dropped silently.
  if (!eng) return;
  // The strings are captured by value because the work outlives this call. The target is looked up
  // on delivery, so it may be created after the message was sent.
  eng->Post([objectName, method, message] {
    GameObject* target = GameObject::Find(objectName);
    if (!target) {
      Console::Warning("SendMessage: object " + objectName + " not found for " + method);
      return;
    }
    // The qualifier is needed: inside this class the plain name finds the three-string member
    // instead. The payload is boxed as a std::string.
    engine::SendMessage(target, method, std::any(message));
  });
}

const std::string& AndroidJava::LastException() { return t_lastException; }

bool AndroidJava::Check(const JavaResult& result) {
  if (result.ok()) return true;
  // Only failures write here; a later success leaves the old text, so the return value tells
  // whether a call worked.
  t_lastException = result.exception;
  Console::Error("AndroidJavaException: " + result.exception);
  return false;
}

// ---------------------------------------------------------------- handles

AndroidJavaObject::AndroidJavaObject(const std::string& className, const JavaArgs& args) {
  JavaResult made = AndroidJava::NewObject(className, args);
  if (AndroidJava::Check(made)) m_object = std::get<JavaObjectPtr>(made.value);
}

JavaResult AndroidJavaObject::Invoke(const std::string& method, const JavaArgs& args) const {
  // A null handle yields an ordinary failed result, which Call and Get pass to Check like any Java
  // exception.
  if (!m_object) return JavaResult::Throw("java.lang.NullPointerException", method);
  return m_object->Invoke(method, args);
}

JavaResult AndroidJavaObject::ReadField(const std::string& field) const {
  if (!m_object) return JavaResult::Throw("java.lang.NullPointerException", field);
  return m_object->GetField(field);
}

bool AndroidJavaObject::Call(const std::string& method, const JavaArgs& args) const {
  return AndroidJava::Check(Invoke(method, args));
}

}  // namespace engine
