#pragma once
// The registry of component types: what object templates may name, and the one
// way to call a component's method by name.
//
// A component type is registered by name, with a factory, the fields a
// template may set and the methods that may be called by name. A class that
// describes its fields with Boost.Describe (BOOST_DESCRIBE_CLASS inside the
// class) has them registered from the description; each subsystem registers
// its types in one registration file (for example startup/GComponentTypes.cpp):
//
//   #include "engine/TemplateFields.h"          // in that .cpp: the field readers
//   engine::RegisterComponent<GResourceID>("GResourceID");   // described fields
//   engine::RegisterComponent<GUIClose>("GUIClose").Method("OnClickClose", &GUIClose::OnClickClose);
//
// Calls by name (event bindings of templates and widgets, messages to an
// object's components such as "OnAlloc", the plugin messages of the Android
// bridge, interface notifications) all go through Call: the method registered
// with the component's type, or with its nearest registered base type (every
// behaviour's base "Behaviour" takes "Start"), given the call's leading values
// as its parameters (converted as engine/CallArguments.h says). A method that
// neither the type nor the bases its registration names have is looked for in
// every other registered class the component's C++ class derives from, the
// deepest first: a registration that leaves out a base still takes that
// base's messages.
//
// Registration is explicit (called from start-up code, never from static
// initialisers): the engine registers its own types when it starts, the
// client's start-up (GClientStartup) its subsystems'. Registering a name again
// replaces its entry for what is loaded from then on; templates loaded before
// keep the entry they were checked against. Templates that name a type, a
// field or a method that is not registered fail to load. Each engine has its
// own registry (nothing a test registers outlives its engine); main thread
// only.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace boost::json {
class value;
}

namespace engine {

class Asset;
class Component;
class GameObject;
struct ComponentType;
enum class AssetKind : uint8_t;

// What a field reader sees while a template is checked (at load) or applied (at
// instantiation): the template's objects and components by id, the asset loader
// and the first error.
class TemplateReadContext {
 public:
  virtual ~TemplateReadContext() = default;
  // True while a template is being checked: nothing exists yet, ids are known.
  virtual bool checking() const = 0;
  // The object or component with a template id (null while checking or unknown).
  virtual GameObject* ObjectById(int64_t id) const = 0;
  virtual Component* ComponentById(int64_t id) const = 0;
  virtual bool HasObjectId(int64_t id) const = 0;
  // The registered type of the component with that id, or null.
  virtual const ComponentType* ComponentTypeById(int64_t id) const = 0;
  // An asset named by a template ({"$asset": path}); null when it cannot be loaded.
  virtual std::shared_ptr<Asset> LoadAsset(const std::string& path, AssetKind kind) = 0;

  // Records why a value cannot be read (the first reason wins); returns false.
  bool Fail(std::string why) {
    if (m_error.empty()) m_error = std::move(why);
    return false;
  }
  const std::string& error() const { return m_error; }
  void ClearError() { m_error.clear(); }

 private:
  std::string m_error;
};

struct FieldInfo {
  std::string name;
  // Sets the field of `self` from the value; false (ctx.Fail) when it does not fit.
  std::function<bool(Component& self, const boost::json::value& v, TemplateReadContext& ctx)> read;
  // Checks that the value fits the field without touching a component.
  std::function<bool(const boost::json::value& v, TemplateReadContext& ctx)> check;
};

// The values a call by name hands over, in order: an event's own arguments
// (the object it is about, then its value). A method takes the leading ones its
// parameters ask for, so a method without parameters fits every call.
using MethodArgs = std::span<const std::any>;

struct MethodInfo {
  std::string name;
  // Calls the method; false when the arguments do not fit its parameters (too
  // few, or of another kind), in which case it is not called. `result`, when
  // given, receives what the method returned.
  std::function<bool(Component& self, MethodArgs args, std::any* result)> invoke;
  size_t parameterCount = 0;
};

enum class CallResult : uint8_t {
  Called,
  NoMethod,      // neither the type nor a registered base has a method of that name
  BadArguments,  // the values do not fit the method's parameters: nothing was called
};

struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  bool isBehaviour = false;
  std::function<std::unique_ptr<Component>()> create;  // empty for an abstract class
  // Whether a component is of this class (or derives from it).
  std::function<bool(const Component&)> isInstance;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  // Names of registered base component types whose fields and methods apply too.
  std::vector<std::string> bases;

  const FieldInfo* FindField(std::string_view field) const;
  const MethodInfo* FindMethod(std::string_view method) const;
};

class ComponentRegistry {
 public:
  // The running engine's registry (one shared empty one without an engine).
  static ComponentRegistry& Instance();

  ComponentType& Add(ComponentType type);
  const ComponentType* Find(std::string_view name) const;
  // The entry of a name, shared: what a loaded template keeps alive.
  std::shared_ptr<const ComponentType> FindShared(std::string_view name) const;
  // The registered type of a live component: its exact class, or else the most
  // derived registered class it derives from; null when there is none.
  const ComponentType* FindFor(const Component& component) const;
  const ComponentType* FindFor(std::type_index type) const;
  std::vector<std::string> Names() const;

  // The call by name: the method `method` of the component's registered type
  // (or of a registered base, named by the registration or not) with the
  // leading values of `args`.
  CallResult Call(Component& target, std::string_view method, MethodArgs args = {},
                  std::any* result = nullptr) const;
  // The method a call by name reaches, or null.
  const MethodInfo* FindMethodFor(const Component& target, std::string_view method) const;
  // The registered classes the component's class derives from other than its
  // own type (FindFor), the deepest first: where a call by name looks after
  // the type and the bases its registration names.
  const std::vector<const ComponentType*>& AncestorsOf(const Component& component) const;

 private:
  size_t BaseDepth(const ComponentType& type) const;
  // What a dynamic class resolves to, remembered until the next Add.
  struct ClassTypes {
    const ComponentType* type = nullptr;
    std::vector<const ComponentType*> ancestors;
  };
  const ClassTypes& TypesOf(const Component& component) const;

  std::vector<std::shared_ptr<ComponentType>> m_types;
  mutable std::unordered_map<std::type_index, ClassTypes> m_forClass;
};

}  // namespace engine
