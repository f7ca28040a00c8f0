/*
 * Finds the registered description of a component's class and calls its methods by name.
 * Registrations live in one list per engine, searched by name or by C++ type. For a live
 * component, TypesOf works out its own entry and its registered ancestors once and caches them by
 * class; FindMethodFor and Call build on that result, and Add discards it.
 */
#include "engine/ComponentRegistry.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Engine.h"

namespace engine {

// The type's own fields come first, then each base in the order named, searched to its root before
// the next, so a derived field hides a base field of the same name. Base names that are not
// registered are passed over.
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
  // The cached results point at entries and depend on the whole list, so any registration makes
  // them stale.
  m_forClass.clear();
  auto entry = std::make_shared<ComponentType>(std::move(type));
  for (auto& t : m_types)
    if (t->name == entry->name) {
      // Templates loaded earlier keep the old entry alive (they share it).
      t = std::move(entry);
      // The replacement takes the old entry's position, which keeps the registration order used to
      // break ties in TypesOf.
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

// For holders that must outlast a later Add of the same name; the plain pointer from Find does not
// keep the entry alive.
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
  // Follows only the first registered base of each type. A type without one has depth 1, its
  // direct child 2. The limit of 64 ends the walk when bases name each other in a circle.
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

const ComponentRegistry::ClassTypes& ComponentRegistry::TypesOf(const Component& component) const {
  const std::type_index key(typeid(component));
  if (auto it = m_forClass.find(key); it != m_forClass.end()) return it->second;
  ClassTypes found;
  // Matches the exact class only; null here means the class itself is not registered.
  found.type = FindFor(key);
  // Every other registered class it is an instance of: the deepest first (by
  // the bases the registrations name), of equal depth the one registered first.
  struct Ancestor {
    size_t depth, order;
    const ComponentType* type;
  };
  std::vector<Ancestor> ancestors;
  for (size_t i = 0; i < m_types.size(); ++i)
    if (const ComponentType* t = m_types[i].get(); t != found.type && t->isInstance && t->isInstance(component))
      ancestors.push_back({BaseDepth(*t), i, t});
  std::sort(ancestors.begin(), ancestors.end(), [](const Ancestor& a, const Ancestor& b) {
    // Deeper classes come first so that a method lookup meets the most derived version before the
    // one it hides.
    return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
  });
  for (const Ancestor& a : ancestors) found.ancestors.push_back(a.type);
  // A class registered under no name of its own: the deepest registered base.
  if (!found.type && !found.ancestors.empty()) {
    found.type = found.ancestors.front();
    // Taken out of the list so that ancestors does not repeat the class now used as the type.
    found.ancestors.erase(found.ancestors.begin());
  }
  return m_forClass.emplace(key, std::move(found)).first->second;
}

const ComponentType* ComponentRegistry::FindFor(const Component& component) const { return TypesOf(component).type; }

const std::vector<const ComponentType*>& ComponentRegistry::AncestorsOf(const Component& component) const {
  return TypesOf(component).ancestors;
}

const MethodInfo* ComponentRegistry::FindMethodFor(const Component& target, std::string_view method) const {
  const ClassTypes& types = TypesOf(target);
  if (types.type)
    if (const MethodInfo* m = types.type->FindMethod(method)) return m;
  // A registered base that the registration does not name.
  for (const ComponentType* t : types.ancestors)
    if (const MethodInfo* m = t->FindMethod(method)) return m;
  return nullptr;
}

CallResult ComponentRegistry::Call(Component& target, std::string_view method, MethodArgs args,
                                   std::any* result) const {
  const MethodInfo* m = FindMethodFor(target, method);
  if (!m) return CallResult::NoMethod;
  // The name alone picks the method: when the arguments do not fit, no base method of the same
  // name is tried.
  return m->invoke(target, args, result) ? CallResult::Called : CallResult::BadArguments;
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> out;
  for (const auto& t : m_types) out.push_back(t->name);
  return out;
}

}  // namespace engine
