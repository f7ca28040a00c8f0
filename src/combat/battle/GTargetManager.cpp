/*
 * Keeps the ring, decal and outline of one current target in step with its unit, plus a separate
 * decal for each unit picked for a card. SetTarget switches the target and starts the ring
 * growing; Update then moves the effects and watches the hit points. On death or through
 * DisposeTarget, RingHideTween shrinks the ring, and its finish callback calls EndTarget to drop
 * the rest. EndTarget leaves the card decals in SpellDecalList alone.
 */
#include "combat/battle/GTargetManager.h"

#include "combat/battle/GHighlighter.h"
#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/widgets/TweenScale.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/types/Type_Socket.h"
#include "masterdata/types/Type_StageMission.h"
#include "player/GUserDataMgr.h"
#include "presentation/effects/GHeadupOffsetCtrl.h"
#include "startup/GPathUtil.h"
#include "startup/GPrefabTool.h"
#include "world/GHudWindows.h"
#include "world/UIUnitType.h"
#include "world/animation/GAnimCurveMgr.h"
#include "world/monsters/GMonster.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GUnit.h"

namespace {

// The shared SmoothStop curve on the tween (the tween's own ease without it).
void UseSmoothStop(engine::Tweener* tween) {
  const GAnimCurveMgr* curves = GAnimCurveMgr::Get();
  // The tween's function keeps this raw pointer, so the curve has to live as long as the tween may
  // evaluate it.
  const engine::AnimationCurve* curve = curves ? curves->GetData(GAnimCurveMgr::eType::SmoothStop) : nullptr;
  if (curve)
    tween->curve = [curve](float t) { return curve->Evaluate(t); };
  else
    tween->curve = nullptr;
}

GUnit* FindUnit(uint64_t id) {
  GObjectMgr* objects = GObjectMgr::Get();
  return objects ? objects->Find<GUnit>(id) : nullptr;
}

}  // namespace

engine::GameObject* GTargetManager::MakeEffect(const char* name) {
  GPrefabTool* tool = GPrefabTool::Get();
  GPathUtil* paths = GPathUtil::Get();
  if (!tool || !paths) return nullptr;
  return tool->AllocPrefab(paths->BuildEffectPath(name), transform());
}

void GTargetManager::DestroyEffect(engine::Ref<engine::GameObject>& effect) {
  if (engine::GameObject* go = effect.Get()) {
    if (GPrefabTool* tool = GPrefabTool::Get()) tool->DestroyObj(go);
  }
  // The empty reference is what makes OnDrawRingEffect build a new effect for the next target.
  effect = nullptr;
}

GUnit* GTargetManager::GetCurrentTarget() const { return m_Target.Get(); }

void GTargetManager::SetTarget(uint64_t TargetId) {
  GUnit* unit = FindUnit(TargetId);
  if (!unit) {
    GLog::LogWarning("서버에서 존재하지않는 타겟ID를 전송했습니다.");
    EndTarget();
    return;
  }
  if (unit != GetCurrentTarget()) {
    // A dead newcomer changes nothing: the current target keeps its outline and effects, and no
    // unit frame is registered.
    if (!unit->IsAlive()) return;
    GHighlighter::End(GetCurrentTarget());
    m_Target = unit;
    // Cleared for the new unit, or Update would take its shrink as already started when its hit
    // points run out.
    m_TargetDead = false;
    // Above the head-up on the head marker's stack, on the bare head marker,
    // or on the unit itself without one.
    engine::GameObject* marker = unit->GetSocketObj(Type_Socket::HeadMarkPosition);
    const GHeadupOffsetCtrl* stack = marker ? marker->GetComponent<GHeadupOffsetCtrl>() : nullptr;
    engine::Transform* above = stack ? stack->GetOffsetPos(eHeadupOffsetLayer::Layer_HeadupEffect) : nullptr;
    m_TargetTrans = above ? above : marker ? marker->transform() : unit->transform();
    GHighlighter::Begin(unit, m_TargetColor);
    OnDrawRingEffect();
  }
  // Also reached when the server repeats the current target's id; the effects are then left as
  // they are and only the frame is registered again.
  RegisterUnitFrame(unit);
}

void GTargetManager::RegisterUnitFrame(GUnit* unit) {
  const GUserDataMgr* user = GUserDataMgr::Get();
  const DBC_Field* field = user ? DBC_Field::GetById(user->GetCurrentField()) : nullptr;
  // Missing user data also leaves the field null. For a new target the ring, decal and outline
  // have been handled by now, so only the frame is skipped.
  if (!field) {
    GLog::LogWarning("Avatar Field is Empty");
    return;
  }
  auto* monster = dynamic_cast<GMonster*>(unit);
  if (!monster) return;
  const auto mission = static_cast<Type_StageMission>(field->StageMissionType);
  if (mission == Type_StageMission::Defence) return;
  GHudWindows& hud = GHudWindows::Get();
  if (mission == Type_StageMission::Escort && hud.IsAllyNpcFrame(unit->GetObjectID())) return;
  if (monster->IsBoss()) return;
  hud.RegisterUnit(HudFrameArgs{unit->GetUnitData(), UIUnitType::Monster, true}, nullptr);
}

void GTargetManager::EndTarget() {
  // The outline goes off while m_Target still leads to the unit; after the reset below it could
  // not be reached from here.
  GHighlighter::End(GetCurrentTarget());
  DestroyEffect(RingEffect);
  DestroyEffect(DecalEffect);
  m_Target = nullptr;
  m_TargetTrans = nullptr;
}

void GTargetManager::DisposeTarget(GUnit* target) {
  GUnit* current = GetCurrentTarget();
  // A unit that is not the current target leaves the ring alone. For the current one, EndTarget
  // waits until the shrink has finished.
  if (current && target && current == target) RingHideTween();
}

void GTargetManager::OnDrawRingEffect() {
  // A switch between living targets reuses the ring, which is moved and grown again, since
  // SetTarget does not call EndTarget on that path.
  if (!RingEffect) RingEffect = MakeEffect(m_EffectName);
  engine::GameObject* ring = RingEffect.Get();
  if (!ring) return;
  ring->SetActive(true);
  if (GUnit* target = GetCurrentTarget()) ring->transform()->SetPosition(target->GetPos());
  RingShowTween();
  // The decal gets its place from the next Update, which copies it from the anchor.
  if (!DecalEffect) DecalEffect = MakeEffect(m_DecalName);
}

void GTargetManager::RingShowTween() {
  engine::GameObject* ring = RingEffect.Get();
  auto* tween = ring ? ring->GetComponent<engine::TweenScale>() : nullptr;
  if (!tween) return;
  UseSmoothStop(tween);
  // With the default size the ring grows from zero to (2, 2, 2) in half a second.
  tween->from = engine::Vector3::zero();
  tween->to = m_EffectSize;
  tween->duration = kTweenTime;
  // The same tween may still carry the EndTarget callback of a shrink that a new target
  // interrupted. Left in place, it would end the new target once the ring had grown.
  tween->ClearOnFinished();
  tween->ResetToBeginning();
  tween->SetEnabled(true);
}

void GTargetManager::RingHideTween() {
  // Set so that Update starts the shrink only once. Hit points stay below one on the following
  // frames too, and a restart on each of them would keep the tween from ever finishing.
  m_TargetDead = true;
  engine::GameObject* ring = RingEffect.Get();
  auto* tween = ring ? ring->GetComponent<engine::TweenScale>() : nullptr;
  if (!tween) return;
  UseSmoothStop(tween);
  // Starting from the present scale avoids a jump when the ring is still growing: caught at 1.2,
  // it shrinks from 1.2 and not from 2.
  tween->from = ring->transform()->localScale();
  tween->to = engine::Vector3::zero();
  tween->duration = kTweenTime;
  // The reference is tested when the tween ends, so the callback does nothing if the manager is
  // gone by then.
  engine::Ref<GTargetManager> self(this);
  tween->SetOnFinished([self] {
    if (self) self->EndTarget();
  });
  tween->ResetToBeginning();
  tween->SetEnabled(true);
}

void GTargetManager::Update() {
  GUnit* target = GetCurrentTarget();
  engine::Transform* anchor = m_TargetTrans.Get();
  if (target && anchor) {
    if (engine::GameObject* ring = RingEffect.Get()) ring->transform()->SetPosition(target->GetPos());
    if (target->GetHp() >= 1) {
      if (engine::GameObject* decal = DecalEffect.Get()) {
        decal->SetActive(SpellDecalList.find(target->GetObjectID()) == SpellDecalList.end());
        decal->transform()->SetPosition(anchor->position());
        decal->transform()->SetLocalScale(anchor->lossyScale());
      }
    } else if (!m_TargetDead) {
      RingHideTween();
    }
  }
  for (auto& [id, decal] : SpellDecalList) {
    // A decal whose unit cannot be found stays where it was and keeps its entry until
    // ClearSelectObject or a new pick of that id.
    GUnit* unit = FindUnit(id);
    if (unit && decal) decal->transform()->SetPosition(unit->GetSocketWorldPos(Type_Socket::DamageFont));
  }
}

void GTargetManager::SetSelectObject(uint64_t unitId, int32_t /*clickedIndex*/) {
  if (!FindUnit(unitId)) return;
  // Picking a unit again replaces its decal. Overwriting the entry alone would lose the reference
  // needed to destroy the old object.
  if (auto held = SpellDecalList.find(unitId); held != SpellDecalList.end()) {
    DestroyEffect(held->second);
    SpellDecalList.erase(held);
  }
  SpellDecalList[unitId] = MakeEffect(m_DecalName);
}

void GTargetManager::ClearSelectObject() {
  for (auto& [id, decal] : SpellDecalList) DestroyEffect(decal);
  SpellDecalList.clear();
}
