/*
 * Carries out one flight segment, from placing the object to reporting its arrival. Shot works out
 * the end point and duration once and keeps them in EndPos and Duration, then starts a wait whose
 * end launches the flight. OnMyComplete marks the segment as ended, after which Update can hold
 * the object on a target. The owning projectile reads IsPlaying and IsEnded in Datas to decide
 * whether to go on, move on or expire.
 */
#include "combat/projectiles/GProjectileCtrl.h"

#include "combat/flight/GTShortcutExtension.h"
#include "combat/flight/GTweener_EaseMgr.h"
#include "combat/projectiles/GProjectile.h"
#include "combat/projectiles/GProjectileMgr.h"
#include "core/GLog.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

GProjectileCtrl::GProjectileCtrl(int32_t index) { Datas.Index = index; }

GProjectileCtrl::~GProjectileCtrl() { StopShot(); }

engine::GameObject* GProjectileCtrl::Resource() const {
  return Datas.Actor ? Datas.Actor->ResourceGo.Get() : nullptr;
}

bool GProjectileCtrl::Shot() {
  if (!Datas.Actor) return false;
  engine::GameObject* res = Resource();
  if (res && Datas.PreIntervalHide) res->SetActive(false);
  Datas.IsPlaying = true;
  Datas.IsEnded = false;
  // The object must be at its start before the next steps, because the facing, and without an
  // owner the travel time, are measured from where it stands.
  if (res) res->transform()->SetPosition(CalStartPos());
  EndPos = CalEndPos();
  Duration = CalDuration(EndPos);
  CalDirection(EndPos);
  if (GProjectileMgr* host = GProjectileMgr::Get()) m_Coroutine = host->StartCoroutine(PreintervalG(Datas.PreIntervalTime));
  return IsSucessed;
}

engine::Vector3 GProjectileCtrl::CalStartPos() const {
  engine::GameObject* res = Resource();
  // Starting from the object's present place lets a segment carry on where the previous one left
  // it.
  if (res && Datas.HasFlags(eMovementFlag::ContinueTrans)) return res->transform()->position();
  return Datas.StartPos;
}

engine::Vector3 GProjectileCtrl::CalEndPos() const {
  // The target's position is read once per call; without a target the stored end point serves
  // instead.
  if (Datas.HasFlags(eMovementFlag::EndObj) && Datas.Target) return Datas.Target->transform()->position();
  return Datas.EndPos;
}

float GProjectileCtrl::CalDuration(const engine::Vector3& endPos) const {
  if (Datas.HasFlags(eMovementFlag::Duration)) return Datas.Duration;
  return CalculateTime(endPos);
}

float GProjectileCtrl::CalculateTime(const engine::Vector3& target) const {
  float distance = 0;
  // With an owner, the distance runs from the owner, not the object, and ignores height: owner (0,
  // 5, 0) and target (3, 0, 4) are 5 apart, so a speed of 10 gives 5 * 1000 / 10 / 1000 = 0.5
  // seconds. Without one, it is the full distance from the object, height included.
  if (Datas.Owner) {
    const engine::Vector3 owner = Datas.Owner->transform()->position();
    distance = engine::Vector3::Distance({owner.x, 0, owner.z}, {target.x, 0, target.z});
  } else if (engine::GameObject* res = Resource()) {
    distance = engine::Vector3::Distance(res->transform()->position(), target);
  }
  return distance * 1000.0f / Datas.Speed / 1000.0f;
}

void GProjectileCtrl::CalDirection(const engine::Vector3& endPos) {
  engine::GameObject* res = Resource();
  if (!res) return;
  res->transform()->LookAt(endPos, engine::Vector3::up());
  // Set after LookAt so that the fixed rotation wins over the facing.
  if (Datas.HasFlags(eMovementFlag::FixedRot)) res->transform()->SetRotation(Datas.FixedRot);
}

engine::Routine GProjectileCtrl::PreintervalG(float interval) {
  // The projectile stops this wait when it is freed or destroyed, so the
  // segment is alive whenever the wait ends.
  co_await engine::WaitForSeconds{interval};
  IsSucessed = _ShotGTween();
  // The wait is over, so the handle is dropped and a later StopWait finds nothing to stop.
  m_Coroutine = {};
}

bool GProjectileCtrl::_ShotGTween() {
  if (!Datas.Actor) {
    GLog::LogWarning("Datas's Actor is Null");
    return false;
  }
  engine::GameObject* res = Resource();
  if (!res) {
    GLog::LogWarning("Actor's Res is Null");
    return false;
  }
  if (!res->activeSelf()) res->SetActive(true);
  if (Datas.HasFlags(eMovementFlag::Path))
    GTShortcutExtension::GPath(this);
  else
    GTShortcutExtension::GMove(this);
  return true;
}

bool GProjectileCtrl::Update() {
  // Until the flight has ended, the flight alone moves the object; following earlier would fight
  // with it.
  if (!Datas.IsEnded) return false;
  if (!FollowTarget) return true;
  engine::GameObject* res = Resource();
  if (!res) return true;
  engine::Transform* follow = FollowTarget->transform();
  res->transform()->SetPosition(follow->position());
  if (UseTargetRot) res->transform()->SetRotation(follow->rotation());
  return true;
}

void GProjectileCtrl::StopWait() {
  // Only a routine still running on an existing owner is stopped; a finished one is just
  // forgotten.
  if (const auto& record = m_Coroutine.Record(); record && !record->done && record->owner)
    record->owner->StopCoroutine(m_Coroutine);
  m_Coroutine = {};
}

void GProjectileCtrl::StopShot() {
  StopWait();
  if (m_Tween) m_Tween->Kill(false);
  m_Tween.reset();
}

engine::Routine GProjectileCtrl::PreintervalDo(float interval) {
  co_await engine::WaitForSeconds{interval};
  IsSucessed = _ShotTween();
}

bool GProjectileCtrl::_ShotTween() {
  if (!Datas.Actor) return false;
  engine::GameObject* res = Resource();
  if (!res) {
    GLog::LogWarning("Res is Null");
    return false;
  }
  if (!res->activeSelf()) res->SetActive(true);
  // Path flights are the flight engine's (GPath): this driver has no path tween.
  if (Datas.HasFlags(eMovementFlag::Path)) return false;
  engine::Transform* t = res->transform();
  if (Datas.HasFlags(eMovementFlag::FixedRot)) t->LookAt(EndPos, engine::Vector3::up());
  const bool byCurve = Datas.HasFlags(eMovementFlag::Curve);
  const engine::AnimationCurve* curve = Datas.Curve;
  const eEaseType ease = Datas.EaseType;
  m_Tween = engine::Tweens::Move(t, EndPos, Duration);
  // The flag, curve pointer and ease type are copied, so a change to Datas during the flight does
  // not alter its easing. Without the ease manager the motion is linear.
  m_Tween->SetEase([byCurve, curve, ease](float fraction) {
    const GTweener_EaseMgr* eases = GTweener_EaseMgr::Get();
    if (!eases) return fraction;
    return byCurve ? eases->AnimationCurvedValue(fraction, curve) : eases->EasedValue(fraction, ease);
  });
  GProjectile* actor = Datas.Actor;
  m_Tween->OnComplete([this, actor] { OnMyComplete(actor, Datas.CustomData); });
  return true;
}

void GProjectileCtrl::OnMyComplete(GProjectile* projectile, const std::any& customData) {
  StopWait();
  Datas.SetEnd(true);
  // The callback runs from a local copy, because it may remove the projectile and so reset Datas
  // while the function is still executing.
  if (GMovementData::OnCompletedFunc onCompleted = Datas.OnCompleted) onCompleted(projectile, customData);
  // Clearing this lets ChkExpire end a projectile that does not chain its segments; without the
  // flag it stays alive after arrival.
  if (Datas.HasFlags(eMovementFlag::CompleteRemove)) Datas.IsPlaying = false;
}
