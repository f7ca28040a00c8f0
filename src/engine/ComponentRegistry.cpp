#include "engine/ComponentRegistry.h"

#include "engine/Component.h"
#include "engine/Engine.h"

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

ComponentRegistry& ComponentRegistry::Instance() { return Engine::CurrentServiceState<ComponentRegistry>(); }

ComponentType& ComponentRegistry::Add(ComponentType type) {
  m_forClass.clear();
  auto entry = std::make_shared<ComponentType>(std::move(type));
  for (auto& t : m_types)
    if (t->name == entry->name) {
      // Templates loaded earlier keep the old entry alive (they share it).
      t = std::move(entry);
      return *t;
    }
  m_types.push_back(std::move(entry));
  return *m_types.back();
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  for (const auto& t : m_types)
    if (t->name == name) return t.get();
  return nullptr;
}

std::shared_ptr<const ComponentType> ComponentRegistry::FindShared(std::string_view name) const {
  for (const auto& t : m_types)
    if (t->name == name) return t;
  return nullptr;
}

const ComponentType* ComponentRegistry::FindFor(std::type_index type) const {
  for (const auto& t : m_types)
    if (t->type == type) return t.get();
  return nullptr;
}

size_t ComponentRegistry::BaseDepth(const ComponentType& type) const {
  size_t depth = 0;
  for (const ComponentType* t = &type; t && depth < 64; ++depth) {
    const ComponentType* next = nullptr;
    for (const auto& b : t->bases)
      if (const ComponentType* base = Find(b); base && base != t) {
        next = base;
        break;
      }
    t = next;
  }
  return depth;
}

const ComponentType* ComponentRegistry::FindFor(const Component& component) const {
  const std::type_index key(typeid(component));
  if (auto it = m_forClass.find(key); it != m_forClass.end()) return it->second;
  const ComponentType* found = FindFor(key);
  if (!found) {
    // A class of its own registered under none: the deepest registered base.
    size_t best = 0;
    for (const auto& t : m_types)
      if (t->isInstance && t->isInstance(component))
        if (size_t depth = BaseDepth(*t); !found || depth > best) {
          found = t.get();
          best = depth;
        }
  }
  m_forClass.emplace(key, found);
  return found;
}

const MethodInfo* ComponentRegistry::FindMethodFor(const Component& target, std::string_view method) const {
  const ComponentType* type = FindFor(target);
  return type ? type->FindMethod(method) : nullptr;
}

CallResult ComponentRegistry::Call(Component& target, std::string_view method, MethodArgs args,
                                   std::any* result) const {
  const MethodInfo* m = FindMethodFor(target, method);
  if (!m) return CallResult::NoMethod;
  return m->invoke(target, args, result) ? CallResult::Called : CallResult::BadArguments;
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> out;
  for (const auto& t : m_types) out.push_back(t->name);
  return out;
}

}  // namespace engine
