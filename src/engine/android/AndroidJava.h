#pragma once
// The bridge to Android classes, and the text messages that Android code sends
// back to scene objects.
//
// On a phone the bridge reaches Java. On this machine the Java side is made of
// C++ stand-ins: a class is registered by name with a constructor, static fields
// and static methods; its objects derive from `JavaObject` and answer method calls
// and field reads by name. Game code only uses the handles:
//
//   engine::AndroidJavaClass player(engine::AndroidJava::kPlayerClass);
//   auto activity = player.GetStatic<engine::AndroidJavaObject>("currentActivity");
//   engine::AndroidJavaObject plugin("com.example.Plugin", {*activity});
//   plugin.Call("run", {*activity, std::string("arg")});
//
// The engine's player class `kPlayerClass` is always there; its static field
// "currentActivity" holds the one activity of the process.
//
// Failures are Java exceptions: an unknown class, method or field, a value of
// another type than asked for, a call on a null object, or an exception thrown by
// the Java side. A handle reports one on the console ("AndroidJavaException: ...")
// and returns false or nothing; `AndroidJava::LastException()` keeps its text on
// the calling thread until the next failure. Nothing throws.
//
// Messages: `AndroidJava::SendMessage(object, method, text)` may be called from
// any thread while an engine runs. The message waits for the start of the next
// frame and is then handed on the main thread to the operation of that name of
// the components of the active scene object of that name (engine/Messages.h), so
// it never arrives inside the call that caused it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class JavaObject;
using JavaObjectPtr = std::shared_ptr<JavaObject>;

// A value crossing the bridge: null, a primitive, a string or an object.
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, JavaObjectPtr>;
using JavaArgs = std::vector<JavaValue>;

// What a Java call gives back: its value, or the exception it threw.
struct JavaResult {
  JavaValue value;
  std::string exception;  // "java.lang.NoSuchMethodError: name"; empty when the call returned

  bool ok() const { return exception.empty(); }
  static JavaResult Return(JavaValue v = {}) { return {std::move(v), {}}; }
  static JavaResult Throw(const std::string& exceptionClass, const std::string& message) {
    return {{}, exceptionClass + ": " + message};
  }
};

// A Java object of this machine: methods and fields by name.
class JavaObject : public std::enable_shared_from_this<JavaObject> {
 public:
  using Method = std::function<JavaResult(const JavaArgs&)>;

  explicit JavaObject(std::string className) : m_className(std::move(className)) {}
  virtual ~JavaObject() = default;
  JavaObject(const JavaObject&) = delete;
  JavaObject& operator=(const JavaObject&) = delete;

  const std::string& className() const { return m_className; }

  // The defined method of that name, or NoSuchMethodError.
  virtual JavaResult Invoke(const std::string& method, const JavaArgs& args);
  // The public field of that name, or NoSuchFieldError.
  virtual JavaResult GetField(const std::string& name) const;
  void SetField(const std::string& name, JavaValue value);

 protected:
  void DefineMethod(const std::string& name, Method method);

 private:
  std::string m_className;
  std::map<std::string, Method> m_methods;
  std::map<std::string, JavaValue> m_fields;
};

// The registry of the classes behind the bridge, and the message road back.
class AndroidJava {
 public:
  static constexpr const char* kPlayerClass = "com.engine.player.EnginePlayer";
  static constexpr const char* kActivityClass = "com.engine.player.EnginePlayerActivity";

  // Makes a new object from the constructor arguments; returns it as the value.
  using Constructor = std::function<JavaResult(const JavaArgs&)>;
  using StaticMethod = std::function<JavaResult(const JavaArgs&)>;

  // Adds the class, or gives a registered one a new constructor.
  static void RegisterClass(const std::string& className, Constructor constructor);
  static void RegisterStaticMethod(const std::string& className, const std::string& method, StaticMethod fn);
  static void SetStaticField(const std::string& className, const std::string& field, JavaValue value);
  // Forgets the class with its statics; objects already made stay usable.
  static void UnregisterClass(const std::string& className);
  static bool HasClass(const std::string& className);

  static JavaResult NewObject(const std::string& className, const JavaArgs& args);
  static JavaResult GetStaticField(const std::string& className, const std::string& field);
  static JavaResult CallStatic(const std::string& className, const std::string& method, const JavaArgs& args);

  // Queues a text message for the named method of the named scene object.
  static void SendMessage(const std::string& objectName, const std::string& method, const std::string& message);

  // The last failure reported on this thread ("" when none yet).
  static const std::string& LastException();
  // Reports a failed result on the console and keeps it; true when it was ok.
  static bool Check(const JavaResult& result);
};

class AndroidJavaObject;

namespace detail {
template <class T>
std::optional<T> FromJava(const JavaValue& v);
}  // namespace detail

// A handle to a Java object; null when made empty or when construction failed.
class AndroidJavaObject {
 public:
  AndroidJavaObject() = default;
  // Constructs an object of the class; the handle is null (and the failure
  // reported) when that fails.
  explicit AndroidJavaObject(const std::string& className, const JavaArgs& args = {});
  explicit AndroidJavaObject(JavaObjectPtr object) : m_object(std::move(object)) {}

  bool IsNull() const { return m_object == nullptr; }
  const JavaObjectPtr& GetRawObject() const { return m_object; }
  operator JavaValue() const { return m_object; }

  // A call whose value is not needed; false when it failed.
  bool Call(const std::string& method, const JavaArgs& args = {}) const;
  template <class T>
  std::optional<T> Call(const std::string& method, const JavaArgs& args = {}) const {
    JavaResult r = Invoke(method, args);
    if (!AndroidJava::Check(r)) return std::nullopt;
    return Convert<T>(r.value, method);
  }
  template <class T>
  std::optional<T> Get(const std::string& field) const {
    JavaResult r = ReadField(field);
    if (!AndroidJava::Check(r)) return std::nullopt;
    return Convert<T>(r.value, field);
  }

 private:
  JavaResult Invoke(const std::string& method, const JavaArgs& args) const;
  JavaResult ReadField(const std::string& field) const;
  template <class T>
  static std::optional<T> Convert(const JavaValue& v, const std::string& member) {
    std::optional<T> out = detail::FromJava<T>(v);
    if (!out) AndroidJava::Check(JavaResult::Throw("java.lang.ClassCastException", member));
    return out;
  }
  friend class AndroidJavaClass;

  JavaObjectPtr m_object;
};

// A handle to a Java class: its static fields and methods.
class AndroidJavaClass {
 public:
  explicit AndroidJavaClass(std::string className) : m_className(std::move(className)) {}
  const std::string& className() const { return m_className; }

  bool CallStatic(const std::string& method, const JavaArgs& args = {}) const {
    return AndroidJava::Check(AndroidJava::CallStatic(m_className, method, args));
  }
  template <class T>
  std::optional<T> CallStatic(const std::string& method, const JavaArgs& args = {}) const {
    JavaResult r = AndroidJava::CallStatic(m_className, method, args);
    if (!AndroidJava::Check(r)) return std::nullopt;
    return AndroidJavaObject::Convert<T>(r.value, method);
  }
  template <class T>
  std::optional<T> GetStatic(const std::string& field) const {
    JavaResult r = AndroidJava::GetStaticField(m_className, field);
    if (!AndroidJava::Check(r)) return std::nullopt;
    return AndroidJavaObject::Convert<T>(r.value, field);
  }

 private:
  std::string m_className;
};

namespace detail {
// Exact types, as Java's own reads: an int field is read as an int. A null reads
// as an empty string or a null object.
template <class T>
std::optional<T> FromJava(const JavaValue& v) {
  if constexpr (std::is_same_v<T, AndroidJavaObject>) {
    if (std::holds_alternative<std::monostate>(v)) return AndroidJavaObject();
    if (auto* o = std::get_if<JavaObjectPtr>(&v)) return AndroidJavaObject(*o);
    return std::nullopt;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (std::holds_alternative<std::monostate>(v)) return std::string();
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return std::nullopt;
  } else {
    if (auto* p = std::get_if<T>(&v)) return *p;
    return std::nullopt;
  }
}
}  // namespace detail

}  // namespace engine
