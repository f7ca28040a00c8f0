/*
 * Shows and clears the marker on a tapped point. Init must come first, as it supplies the owner
 * and the effect paths. Move sets the target and plays both effects, then Update measures the
 * owner's distance until the ring can go.
 */
#include "world/movement/GMoveArrivalEffect.h"

#include "presentation/effects/GEffect.h"
#include "presentation/effects/GEffectMgr.h"
#include "startup/GPathUtil.h"
#include "world/avatar/GAvatar.h"

void GMoveArrivalEffect::Init(GAvatar* owner) {
  m_Owner = owner;
  m_StartEffectPath = GPathUtil::Get()->BuildEffectPath(kStartEffect);
  m_LoopEffectPath = GPathUtil::Get()->BuildEffectPath(kLoopEffect);
}

void GMoveArrivalEffect::Move(const engine::Vector3& pos) {
  if (!m_Owner) return;
  m_Move = true;
  m_StopPosition = pos;
  EffectStartTest(pos);
}

// Does not set m_Move itself: after a direct call without Move, Update will not remove the ring.
void GMoveArrivalEffect::EffectStartTest(const engine::Vector3& pos) {
  GEffectMgr* effects = GEffectMgr::Get();
  if (!effects) return;
  if (GEffect* start = m_StartEffect.Get()) {
    if (start->m_IsPlaying()) effects->Remove(start);
  }
  m_StartEffect = engine::Ref<GEffect>(
      effects->Play(m_StartEffectPath, pos, engine::Quaternion::identity(), engine::Vector3::one(), false));
  // The old ring goes before its reference is overwritten; otherwise it would keep looping with
  // nothing left to remove it by.
  if (GEffect* loop = m_LoopEffect.Get()) effects->LoopRemove(loop, 0);
  m_LoopEffect = engine::Ref<GEffect>(
      effects->Play(m_LoopEffectPath, pos, engine::Quaternion::identity(), engine::Vector3::one(), true));
}

void GMoveArrivalEffect::Update() {
  if (!m_Owner || !m_Move) return;
  // The distance includes height, so a point well above or below the avatar does not count as
  // reached.
  m_DestLength = engine::Vector3::Distance(m_Owner->GetPos(), m_StopPosition);
  if (m_DestLength < 0.8f) DisableEffect();
}

void GMoveArrivalEffect::DisableEffect() {
  m_Move = false;
  GEffect* loop = m_LoopEffect.Get();
  m_LoopEffect = engine::Ref<GEffect>();
  // The manager may already be gone, so it is checked before Get; the reference has been dropped
  // either way.
  if (loop && GEffectMgr::IsSafe()) GEffectMgr::Get()->LoopRemove(loop, 0);
}
