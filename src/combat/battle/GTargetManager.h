#pragma once
// The avatar's current target as the server names it, and the marks of the
// units battle control has picked for a card.
//
// The target gets a ring that grows in on the ground under it, a decal at
// its head marker and a red outline; a monster that is not a boss gets its
// unit frame on the head-up display (not on defence fields, nor for an ally
// NPC frame on escort fields). When the target's hit points fall below one or
// it despawns, the ring shrinks away and then everything goes. The card
// decals follow their units until battle control clears them; the target's
// own decal hides while its unit has one.
//
// Contract: the client never picks the target itself; SetTarget follows the
// server. An id that names no object ends the target at once; a dead unit
// named as a new target is ignored. Units are held weakly: one that has gone
// back to its pool is no target. Main thread only.

#include <cstdint>
#include <map>

#include "core/GSingletoneByComponent.h"
#include "engine/Math.h"
#include "engine/Object.h"

class GUnit;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class GTargetManager : public GSingletoneByComponent<GTargetManager> {
 public:
  static constexpr const char* m_EffectName = "EF_Ui_Decal_SelectTarget";
  static constexpr const char* m_DecalName = "Target_Normal";
  static constexpr float kTweenTime = 0.5f;

  engine::Ref<engine::GameObject> RingEffect;
  engine::Vector3 m_EffectSize{2, 2, 2};
  engine::Color m_TargetColor{1, 0, 0, 1};
  engine::Ref<GUnit> m_Target;
  engine::Ref<engine::Transform> m_TargetTrans;
  engine::Ref<engine::GameObject> DecalEffect;
  bool m_TargetDead = false;
  // The card decals by the picked unit's object id.
  std::map<uint64_t, engine::Ref<engine::GameObject>> SpellDecalList;

  void Update() override;

  void SetTarget(uint64_t TargetId);
  void EndTarget();
  void DisposeTarget(GUnit* target);
  GUnit* GetCurrentTarget() const;
  void SetSelectObject(uint64_t unitId, int32_t clickedIndex);
  void ClearSelectObject();

  void OnDrawRingEffect();
  void RingShowTween();
  void RingHideTween();

 private:
  void RegisterUnitFrame(GUnit* unit);
  engine::GameObject* MakeEffect(const char* name);
  void DestroyEffect(engine::Ref<engine::GameObject>& effect);
};
