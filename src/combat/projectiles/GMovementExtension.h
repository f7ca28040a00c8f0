#pragma once
// The chainable builder through which shooting code fills the flight data of
// a projectile's current segment (isCur true) or of the one after it (false),
// then starts it (OnShoted). Each operation returns the projectile it was
// given, of whatever kind, so calls chain:
//   GMovementExtension::SetOwner(GMovementExtension::SetBaseData(p, ...), caster, {}, true);
// A projectile without a current segment, or a next segment that is missing,
// logs a warning and is returned unchanged. Main thread only.

#include <any>
#include <cstdint>
#include <vector>

#include "combat/projectiles/GMovementData.h"
#include "combat/projectiles/GProjectile.h"

class GProjectileCtrl;

class GMovementExtension {
 public:
  using OnCompletedFunc = GMovementData::OnCompletedFunc;

  static bool HasFlags(eMovementFlag value, eMovementFlag flag) { return GMovementData::HasFlags(value, flag); }
  // True (with a warning) when the projectile has no current segment.
  static bool IsCtrlNull(const GProjectile* projectile);

  template <class P>
  static P* SetBaseData(P* projectile, eEaseType easeType, float speed, const engine::Vector3& start,
                        const engine::Vector3& end, std::any customData, OnCompletedFunc onCompleted, bool isCur) {
    if (GMovementData* d = Chosen(projectile, isCur))
      d->SetBaseData(projectile, easeType, speed, start, end, std::move(customData), std::move(onCompleted));
    return projectile;
  }
  template <class P>
  static P* SetAcceleration(P* projectile, float acceleration, bool isCur) {
    if (GMovementData* d = Chosen(projectile, isCur)) d->SetAcceleration(acceleration);
    return projectile;
  }
  template <class P>
  static P* SetAutoNextShot(P* projectile, bool isAutoNextShot, bool isCur) {
    if (GMovementData* d = Chosen(projectile, isCur)) d->SetAutoNextShot(isAutoNextShot);
    return projectile;
  }
  template <class P>
  static P* SetAutoRemove(P* projectile, bool isAutoRemove, bool isCur) {
    if (GMovementData* d = Chosen(projectile, isCur)) d->SetAutoRemove(isAutoRemove);
    return projectile;
  }
  template <class P>
  static P* SetEaseCustom(P* projectile, const engine::AnimationCurve* curve, bool isCur) {
    if (GMovementData* d = Chosen(projectile, isCur)) d->SetEaseCustom(curve);
    return projectile;
  }
  template <class P>
  static P* SetFixedPath(P* projectile, float angle, float offsetX, float heightY, float offsetZ, ePathType pathType,
                         int32_t resolution, bool isCur) {
    if (GMovementData* d = Chosen(projectile, isCur))
      d->SetFixedPath(angle, offsetX, heightY, offsetZ, pathType, resolution);
    return projectile;
  }
  template <class P>
  static P* SetFixedRot(P* projectile, const engine::Quaternion& rotation, bool isCur) {
    if (GMovementData* d = Chosen(projectile, isCur)) d->SetFixedRot(rotation);
    return projectile;
  }
  template <class P>
  static P* SetOwner(P* projectile, engine::GameObject* owner, const engine::Vector3& /*offset*/, bool isCur) {
    if (GMovementData* d = Chosen(projectile, isCur)) d->SetOwner(owner, engine::Vector3::zero());
    return projectile;
  }
  template <class P>
  static P* SetTarget(P* projectile, engine::GameObject* target, const engine::Vector3& /*offset*/, bool isCur) {
    if (GMovementData* d = Chosen(projectile, isCur)) d->SetTarget(target, engine::Vector3::zero());
    return projectile;
  }
  template <class P>
  static P* SetPath(P* projectile, std::vector<engine::Vector3> path, ePathType pathType, bool isCur) {
    if (GMovementData* d = Chosen(projectile, isCur)) d->SetPath(std::move(path), pathType);
    return projectile;
  }
  template <class P>
  static P* SetPreInterval(P* projectile, float preIntervalTime, bool isHide, bool isCur) {
    if (GMovementData* d = Chosen(projectile, isCur)) d->SetPreInterval(preIntervalTime, isHide);
    return projectile;
  }
  template <class P>
  static P* SetCompletedFunc(P* projectile, OnCompletedFunc onCompleted, std::any customData, bool isCur) {
    if (GMovementData* d = Chosen(projectile, isCur)) d->SetCompletedFunc(std::move(onCompleted), std::move(customData));
    return projectile;
  }
  template <class P>
  static P* SetDuration(P* projectile, float duration, bool isCur) {
    if (GMovementData* d = Chosen(projectile, isCur)) d->SetDuration(duration);
    return projectile;
  }
  // Once its flight has ended the segment keeps the object on `target`.
  template <class P>
  static P* SetFollowTargetInLateUpdate(P* projectile, engine::GameObject* target, bool isCur) {
    SetFollowTarget(projectile, target, isCur);
    return projectile;
  }
  // Resets the current segment's data (`isCur` has no effect).
  template <class P>
  static P* Reset(P* projectile, bool /*isCur*/ = true) {
    ResetCurrent(projectile);
    return projectile;
  }
  // Resets every segment's data, in list order; no current segment needed.
  template <class P>
  static P* ResetAll(P* projectile) {
    ResetEvery(projectile);
    return projectile;
  }
  // Starts the projectile (its Start) when it has a current segment.
  template <class P>
  static P* OnShoted(P* projectile) {
    if (!IsCtrlNull(projectile)) projectile->Start();
    return projectile;
  }

 private:
  // The data of the chosen segment, or none (after the warning).
  static GMovementData* Chosen(GProjectile* projectile, bool isCur);
  static GProjectileCtrl* ChosenCtrl(GProjectile* projectile, bool isCur);
  static void SetFollowTarget(GProjectile* projectile, engine::GameObject* target, bool isCur);
  static void ResetCurrent(GProjectile* projectile);
  static void ResetEvery(GProjectile* projectile);
};
