#pragma once
// One flight of a projectile: where it starts and ends (points or live scene
// objects), how fast or how long, the ease or curve of its progress, the path
// offsets of a curved flight, how the object faces, the wait before it leaves
// and what its arrival does. The flag bits are the only switches the flight
// code reads: a Duration or a Curve without its flag is ignored.
//
// Each flight segment (GProjectileCtrl) owns one for its whole life; shooting
// code fills it through GMovementExtension, the segment and the flight engine
// (combat/flight/) read it. It holds plain references to the projectile, the
// owner and target objects (weak: they read as none once destroyed), the
// curve (shared by GAnimCurveMgr, which outlives every flight), the custom data
// and the callback, and owns none of them. Main thread only.

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "combat/flight/eEaseType.h"
#include "core/EnumFlags.h"
#include "core/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/anim/PathInterpolation.h"

class GProjectile;
namespace engine {
class AnimationCurve;
}

#define G_E_MOVEMENT_FLAG_VALUES(X) \
  X(None, 0)                        \
  X(ContinueTrans, 1)               \
  X(StartObj, 2)                    \
  X(EndObj, 4)                      \
  X(Duration, 8)                    \
  X(Curve, 16)                      \
  X(FixedRot, 32)                   \
  X(CompleteRemove, 64)             \
  X(Path, 128)
G_ENUM(eMovementFlag, int32_t, G_E_MOVEMENT_FLAG_VALUES)
G_ENUM_FLAGS(eMovementFlag)

// How a projectile's path runs between its points.
using ePathType = engine::PathInterpolation;

class GMovementData {
 public:
  // The arrival callback: the projectile and the custom data.
  using OnCompletedFunc = std::function<void(GProjectile* projectile, const std::any& customData)>;

  // True when every bit of `flag` is set in `value`.
  static bool HasFlags(eMovementFlag value, eMovementFlag flag) { return gflags::HasAll(value, flag); }
  bool HasFlags(eMovementFlag flag) const { return HasFlags(Flags, flag); }

  GMovementData& SetBaseData(GProjectile* projectile, eEaseType easeType, float speed, const engine::Vector3& startPos,
                             const engine::Vector3& endPos, std::any customData, OnCompletedFunc onCompleted);
  GMovementData& SetDuration(float duration);
  // The offsets are not kept.
  GMovementData& SetOwner(engine::GameObject* owner, const engine::Vector3& offset);
  GMovementData& SetTarget(engine::GameObject* target, const engine::Vector3& offset);
  GMovementData& SetPath(std::vector<engine::Vector3> path, ePathType pathType);
  GMovementData& SetFixedPath(float angle, float offsetX, float heightY, float offsetZ, ePathType pathType,
                              int32_t resolution);
  GMovementData& SetEaseCustom(const engine::AnimationCurve* curve);
  GMovementData& SetFixedRot(const engine::Quaternion& rotation);
  GMovementData& SetAutoRemove(bool isAutoRemove);
  GMovementData& SetUseCurTrans(bool isUseCurTrans);
  // Clamped to 0..1.
  GMovementData& SetAcceleration(float acceleration);
  GMovementData& SetPreInterval(float preIntervalTime, bool isHide);
  GMovementData& SetAutoNextShot(bool isAutoNextShot);
  GMovementData& SetCompletedFunc(OnCompletedFunc onCompleted, std::any customData);
  GMovementData& SetEnd(bool isEnded);
  void SetActor(GProjectile* projectile) { Actor = projectile; }

  // Every default again; ObjectID, Index, IsPlaying, UseCurTrans, PathType and
  // m_FixedPath stay.
  void Reset();
  // The two-point path of a path flight from the current positions (control
  // point, end) into m_FixedPath, and Path pointed at it.
  void CalculatePath();
  // The control point: x and z part of the way from start to end, the end's
  // height, raised by heightY (tilted by `angle` degrees about the owner's
  // forward axis when there is an owner).
  engine::Vector3 CalculateOffsetPos(const engine::Vector3& start, const engine::Vector3& end, float angle,
                                     float offsetX, float heightY, float offsetZ) const;

  std::array<engine::Vector3, 2> m_FixedPath;
  int32_t ObjectID = 0;
  GProjectile* Actor = nullptr;
  eMovementFlag Flags = eMovementFlag::CompleteRemove;
  bool IsPlaying = false;
  bool IsEnded = false;
  bool IsAutoNextShot = false;
  float PreIntervalTime = 0;
  bool PreIntervalHide = true;
  int32_t Index = 0;
  bool UseCurTrans = false;
  float Acceleration = 0;
  std::vector<engine::Vector3> Path;  // empty: none
  ePathType PathType = ePathType::Linear;
  engine::Ref<engine::GameObject> Owner;
  engine::Ref<engine::GameObject> Target;
  engine::Vector3 StartPos;
  engine::Vector3 EndPos;
  float Duration = 0;
  float Speed = 10;
  const engine::AnimationCurve* Curve = nullptr;
  eEaseType EaseType = eEaseType::Linear;
  engine::Quaternion FixedRot;
  engine::Quaternion Rotation;
  std::any CustomData;
  OnCompletedFunc OnCompleted;
  float StartAngle = 0;
  engine::Vector3 PathOffset;
  int32_t PathResolution = 10;
};
