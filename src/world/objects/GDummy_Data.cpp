/*
 * Binds an attachment point to a child object by name, or makes one. Both lookups share WalkActive
 * and pass it a visitor that overwrites its result at each match, which is why the last match
 * wins.
 */
#include "world/objects/GDummy_Data.h"

#include "core/GLog.h"
#include "engine/Transform.h"

namespace {
// The root is visited even when inactive; an inactive child is skipped with its whole subtree, so
// active objects below it are not found.
template <class Visit>
void WalkActive(engine::Transform* t, Visit& visit, bool isRoot) {
  if (!isRoot && !t->gameObject()->activeSelf()) return;
  visit(t);
  for (engine::Transform* child : t->children()) WalkActive(child, visit, false);
}
}  // namespace

void GDummy_Data::FindDummyObj(engine::GameObject* owner) {
  if (!owner) {
    GLog::LogWarning("ERROR : Owner is Null");
    return;
  }
  auto visit = [&](engine::Transform* t) {
    if (t->gameObject()->GetName() == m_Name) m_Target.Reset(t->gameObject());
  };
  WalkActive(owner->transform(), visit, true);
}

void GDummy_Data::CreateDummyObj(engine::GameObject* owner, const std::string& name, const engine::Vector3& pos) {
  if (!owner) {
    GLog::LogWarning("ERROR : Owner is Null");
    return;
  }
  engine::GameObject* found = nullptr;
  engine::Transform* socketGroup = nullptr;
  auto visit = [&](engine::Transform* t) {
    const std::string& n = t->gameObject()->GetName();
    if (n == m_Name) found = t->gameObject();
    if (n == "SocketGroup") socketGroup = t;
  };
  WalkActive(owner->transform(), visit, true);
  if (found) {
    m_Target.Reset(found);
    // The distance is compared squared, so 1e-10 means within 0.00001 units.
    if ((found->transform()->position() - pos).sqrMagnitude() < 1e-10f) return;
  } else if (!socketGroup) {
    GLog::LogWarning("Doesn't have any Dummy  : Target Empty Name : {0}", name);
    return;
  }
  engine::GameObject* made = engine::GameObject::Create(name, socketGroup ? socketGroup : owner->transform());
  made->transform()->SetLocalPosition(pos);
  m_Target.Reset(made);
  // The new name is stored so that a later FindDummyObj looks for the object made here.
  m_Name = name;
}

void GDummy_Data::Naming() {
  engine::GameObject* target = m_Target.Get();
  m_Name = target ? target->GetName() : std::string();
}
