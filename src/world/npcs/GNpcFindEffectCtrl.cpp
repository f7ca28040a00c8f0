/*
 * Shows one navigation marker for the avatar's current NPC target. Begin replaces the previous
 * marker, Update moves and turns it, and End clears both references, after which Update does
 * nothing.
 */
#include "world/npcs/GNpcFindEffectCtrl.h"

#include "core/GUtil_Scene.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "startup/GPathUtil.h"
#include "startup/GPrefabTool.h"
#include "world/npcs/GNpc.h"

void GNpcFindEffectCtrl::Begin(GNpc* target) {
  // One marker at a time: the one still shown is destroyed first.
  End();
  if (!target) return;
  m_Target = engine::Ref<GNpc>(target);
  engine::GameObject* marker = GPrefabTool::Get()->AllocPrefab(GPathUtil::Get()->BuildUI3dResPath(EffectName), nullptr);
  m_Effect = engine::Ref<engine::GameObject>(marker);
}

void GNpcFindEffectCtrl::End() {
  if (engine::GameObject* marker = m_Effect.Get())
    if (!marker->IsDestroying()) engine::Object::Destroy(marker);
  m_Effect = engine::Ref<engine::GameObject>();
  m_Target = engine::Ref<GNpc>();
}

void GNpcFindEffectCtrl::Update(GObject* avatar) {
  GNpc* target = m_Target.Get();
  engine::GameObject* marker = m_Effect.Get();
  // Either reference can become null during the walk, if the NPC or the marker goes away first.
  if (!target || !marker || !avatar) return;
  engine::Transform* t = marker->transform();
  // Without a Root socket the marker keeps its last position but still turns.
  if (engine::GameObject* root = avatar->GetSocketObj(Type_Socket::Root)) t->SetPosition(root->transform()->position());
  const float angle = GUtil::DirectionToAngle(avatar->GetPos(), target->GetPos(), engine::Vector3::forward(),
                                              engine::Vector3::right());
  t->SetRotation(engine::Quaternion::AngleAxis(angle, engine::Vector3::up()));
}
