/*
 * Fills, clears and completes the record that one flight runs on. The setters store their values
 * and return the same object for chaining; those for optional features also raise the flag that
 * makes the value count. Apart from CompleteRemove and ContinueTrans, a raised flag is lowered
 * here only by Reset, so a reused record needs Reset before its setters. CalculatePath comes after
 * them, since it combines the stored offsets with the positions of the moment.
 */
#include "combat/projectiles/GMovementData.h"

#include "combat/projectiles/GProjectile.h"
#include "engine/Transform.h"

G_ENUM_TABLE(eMovementFlag, G_E_MOVEMENT_FLAG_VALUES)

GMovementData& GMovementData::SetBaseData(GProjectile* projectile, eEaseType easeType, float speed,
                                          const engine::Vector3& startPos, const engine::Vector3& endPos,
                                          std::any customData, OnCompletedFunc onCompleted) {
  Actor = projectile;
  engine::GameObject* res = projectile ? projectile->ResourceGo.Get() : nullptr;
  // The ID is taken at this moment; 0 stands for no projectile or no resource object.
  ObjectID = res ? res->GetInstanceID() : 0;
  Speed = speed;
  StartPos = startPos;
  EndPos = endPos;
  CustomData = std::move(customData);
  OnCompleted = std::move(onCompleted);
  EaseType = easeType;
  return *this;
}

GMovementData& GMovementData::SetDuration(float duration) {
  Duration = duration;
  Flags |= eMovementFlag::Duration;
  return *this;
}

// The flag is raised even for a null owner; CalculatePath then falls back to StartPos when Index
// is 0.
GMovementData& GMovementData::SetOwner(engine::GameObject* owner, const engine::Vector3&) {
  Owner = owner;
  Flags |= eMovementFlag::StartObj;
  return *this;
}

// As with the owner, a null or destroyed target leaves the flag up, and CalculatePath uses EndPos.
GMovementData& GMovementData::SetTarget(engine::GameObject* target, const engine::Vector3&) {
  Target = target;
  Flags |= eMovementFlag::EndObj;
  return *this;
}

GMovementData& GMovementData::SetPath(std::vector<engine::Vector3> path, ePathType pathType) {
  Path = std::move(path);
  PathType = pathType;
  Flags |= eMovementFlag::Path;
  return *this;
}

// Stores only the ingredients and raises the same flag as SetPath; the points themselves come from
// CalculatePath.
GMovementData& GMovementData::SetFixedPath(float angle, float offsetX, float heightY, float offsetZ,
                                           ePathType pathType, int32_t resolution) {
  StartAngle = angle;
  PathOffset = {offsetX, heightY, offsetZ};
  PathType = pathType;
  PathResolution = resolution;
  Flags |= eMovementFlag::Path;
  return *this;
}

GMovementData& GMovementData::SetEaseCustom(const engine::AnimationCurve* curve) {
  Curve = curve;
  Flags |= eMovementFlag::Curve;
  return *this;
}

GMovementData& GMovementData::SetFixedRot(const engine::Quaternion& rotation) {
  FixedRot = rotation;
  Flags |= eMovementFlag::FixedRot;
  return *this;
}

// The flag is already on after construction and after Reset, so the call matters mainly with
// false.
GMovementData& GMovementData::SetAutoRemove(bool isAutoRemove) {
  if (isAutoRemove)
    Flags |= eMovementFlag::CompleteRemove;
  else
    Flags &= ~eMovementFlag::CompleteRemove;
  return *this;
}

GMovementData& GMovementData::SetUseCurTrans(bool isUseCurTrans) {
  if (isUseCurTrans)
    Flags |= eMovementFlag::ContinueTrans;
  else
    Flags &= ~eMovementFlag::ContinueTrans;
  // Kept a second time outside the flags; Reset clears the bit but leaves this field.
  UseCurTrans = isUseCurTrans;
  return *this;
}

GMovementData& GMovementData::SetAcceleration(float acceleration) {
  // For example -0.5 becomes 0, 3 becomes 1 and 0.001 stays.
  Acceleration = acceleration <= 0 ? 0.0f : (acceleration > 1 ? 1.0f : acceleration);
  return *this;
}

GMovementData& GMovementData::SetPreInterval(float preIntervalTime, bool isHide) {
  PreIntervalTime = preIntervalTime;
  PreIntervalHide = isHide;
  return *this;
}

GMovementData& GMovementData::SetAutoNextShot(bool isAutoNextShot) {
  IsAutoNextShot = isAutoNextShot;
  return *this;
}

GMovementData& GMovementData::SetCompletedFunc(OnCompletedFunc onCompleted, std::any customData) {
  OnCompleted = std::move(onCompleted);
  CustomData = std::move(customData);
  return *this;
}

GMovementData& GMovementData::SetEnd(bool isEnded) {
  IsEnded = isEnded;
  return *this;
}

void GMovementData::Reset() {
  Actor = nullptr;
  // One assignment drops every optional flag and leaves CompleteRemove as the only one set.
  Flags = eMovementFlag::CompleteRemove;
  IsEnded = false;
  IsAutoNextShot = false;
  PreIntervalTime = 0;
  PreIntervalHide = true;
  Acceleration = 0;
  Path.clear();
  Owner = nullptr;
  Target = nullptr;
  StartPos = engine::Vector3::zero();
  EndPos = engine::Vector3::zero();
  Duration = 0;
  Speed = 10;
  Curve = nullptr;
  EaseType = eEaseType::Linear;
  FixedRot = engine::Quaternion::identity();
  Rotation = engine::Quaternion::identity();
  CustomData.reset();
  // Dropping the callback and the custom data also releases whatever they hold.
  OnCompleted = nullptr;
  StartAngle = 0;
  PathOffset = engine::Vector3::zero();
  PathResolution = 10;
}

void GMovementData::CalculatePath() {
  engine::Vector3 start = StartPos;
  if (HasFlags(eMovementFlag::StartObj)) {
    engine::GameObject* res = Actor ? Actor->ResourceGo.Get() : nullptr;
    // The first flight (Index 0) leaves from the owner, later ones from where the projectile's own
    // object is now. If that object is gone, StartPos stands.
    engine::GameObject* from = Index != 0 ? res : Owner.Get();
    if (from) start = from->transform()->position();
  }
  engine::Vector3 end = EndPos;
  if (HasFlags(eMovementFlag::EndObj) && Target) end = Target->transform()->position();
  // The control point depends on the end, so the live target position must be read first.
  m_FixedPath[0] = CalculateOffsetPos(start, end, StartAngle, PathOffset.x, PathOffset.y, PathOffset.z);
  m_FixedPath[1] = end;
  // Copies the two points, replacing any path given through SetPath; later changes to m_FixedPath
  // do not reach Path.
  Path.assign(m_FixedPath.begin(), m_FixedPath.end());
}

engine::Vector3 GMovementData::CalculateOffsetPos(const engine::Vector3& start, const engine::Vector3& end, float angle,
                                                  float offsetX, float heightY, float offsetZ) const {
  // The offsets are fractions and are not clamped. From (0,1,0) to (10,2,20) with both at 0.5 the
  // base is (5,2,10); a height of 3 without an owner makes it (5,5,10).
  engine::Vector3 base(start.x + (end.x - start.x) * offsetX, end.y, start.z + (end.z - start.z) * offsetZ);
  // The raise is turned about the owner's forward axis: with a level forward, 90 degrees pushes
  // the point sideways by heightY instead of up, and 180 degrees puts it below.
  if (Owner) return base + engine::Quaternion::AngleAxis(angle, Owner->transform()->forward()) * engine::Vector3(0, heightY, 0);
  base.y += heightY;
  return base;
}
