#pragma once
// The registry of component types that object templates may name.
//
// A component type is registered once, by name, with a factory, the fields a
// template may set and the methods an event binding may call:
//
//   #include "engine/TemplateFields.h"          // in a .cpp: the field readers
//   engine::RegisterComponent<GResourceID>("GResourceID")
//       .Field("m_strResourceID", &GResourceID::m_strResourceID);
//   engine::RegisterComponent<GUIClose>("GUIClose").Method("OnClickClose", &GUIClose::OnClickClose);
//
// Registration is explicit (called from start-up code, never from static
// initialisers) and idempotent: registering a name again replaces its entry for
// what is loaded from then on; templates loaded before keep the entry they were
// checked against.
// Templates that name a type, a field or a method that is not registered fail
// to load. The registry is process-wide and used on the main thread only.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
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
  // few, or of another type), in which case it is not called.
  std::function<bool(Component& self, MethodArgs args)> invoke;
  size_t parameterCount = 0;
};

struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  bool isBehaviour = false;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  // Names of registered base component types whose fields and methods apply too.
  std::vector<std::string> bases;

  const FieldInfo* FindField(std::string_view field) const;
  const MethodInfo* FindMethod(std::string_view method) const;
};

class ComponentRegistry {
 public:
  static ComponentRegistry& Instance();

  ComponentType& Add(ComponentType type);
  const ComponentType* Find(std::string_view name) const;
  // The registered type of a live component (its exact class), or null.
  const ComponentType* FindFor(const Component& component) const;
  const ComponentType* FindFor(std::type_index type) const;
  std::vector<std::string> Names() const;

 private:
  std::vector<std::unique_ptr<ComponentType>> m_types;
  std::vector<std::unique_ptr<ComponentType>> m_replaced;  // still named by loaded templates
};

}  // namespace engine
