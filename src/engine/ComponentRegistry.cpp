#include "engine/ComponentRegistry.h"

#include "engine/Component.h"

namespace engine {

const FieldInfo* ComponentType::FindField(std::string_view field) const {
  for (const auto& f : fields)
    if (f.name == field) return &f;
  for (const auto& b : bases)
    if (const ComponentType* base = ComponentRegistry::Instance().Find(b); base && base != this)
      if (const FieldInfo* f = base->FindField(field)) return f;
  return nullptr;
}

const MethodInfo* ComponentType::FindMethod(std::string_view method) const {
  for (const auto& m : methods)
    if (m.name == method) return &m;
  for (const auto& b : bases)
    if (const ComponentType* base = ComponentRegistry::Instance().Find(b); base && base != this)
      if (const MethodInfo* m = base->FindMethod(method)) return m;
  return nullptr;
}

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

ComponentType& ComponentRegistry::Add(ComponentType type) {
  for (auto& t : m_types)
    if (t->name == type.name) {
      // Templates loaded earlier keep pointers to the old entry's fields: it
      // stays alive (unlisted) and the name gets a new entry.
      m_replaced.push_back(std::move(t));
      t = std::make_unique<ComponentType>(std::move(type));
      return *t;
    }
  m_types.push_back(std::make_unique<ComponentType>(std::move(type)));
  return *m_types.back();
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  for (const auto& t : m_types)
    if (t->name == name) return t.get();
  return nullptr;
}

const ComponentType* ComponentRegistry::FindFor(std::type_index type) const {
  for (const auto& t : m_types)
    if (t->type == type) return t.get();
  return nullptr;
}

const ComponentType* ComponentRegistry::FindFor(const Component& component) const {
  return FindFor(std::type_index(typeid(component)));
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> out;
  for (const auto& t : m_types) out.push_back(t->name);
  return out;
}

}  // namespace engine
