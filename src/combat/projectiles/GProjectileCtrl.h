#pragma once
// One flight segment of a projectile: its movement data, and the shot that
// places the resource object at the start, faces it to the end, waits the
// pre-flight interval (a routine on GProjectileMgr) and hands the data to the
// flight engine (combat/flight/). Once the flight has ended, the segment keeps
// the object on FollowTarget every frame, if it has one.
//
// The segment belongs to its projectile for the projectile's whole life; its
// data is reset when the projectile goes back to the pool, and StopShot ends a
// wait still running (the projectile does so when it is freed or destroyed),
// so a reused projectile never flies a stale shot. Main thread only.

#include <cstdint>
#include <memory>

#include "combat/projectiles/GMovementData.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class Tween;
}

class GProjectileCtrl {
 public:
  explicit GProjectileCtrl(int32_t index = 0);
  virtual ~GProjectileCtrl();
  GProjectileCtrl(const GProjectileCtrl&) = delete;
  GProjectileCtrl& operator=(const GProjectileCtrl&) = delete;

  // The per-frame step of the current segment: true once its flight has
  // ended (the object then follows FollowTarget).
  virtual bool Update();

  bool Shot();
  engine::Vector3 CalStartPos() const;
  engine::Vector3 CalEndPos() const;
  float CalDuration(const engine::Vector3& endPos) const;
  void CalDirection(const engine::Vector3& endPos);
  float CalculateTime(const engine::Vector3& target) const;
  engine::Routine PreintervalG(float interval);
  bool _ShotGTween();
  // Ends the pre-flight wait (and a flight of the tween library) still running.
  void StopShot();

  // The second flight driver, over the engine's tweening library: nothing
  // starts it; it flies straight flights only (a path flight gets false).
  engine::Routine PreintervalDo(float interval);
  void OnMyComplete(GProjectile* projectile, const std::any& customData);

  engine::Coroutine m_Coroutine;
  bool UseTargetRot = true;
  GMovementData Datas;
  bool IsSucessed = true;
  engine::Vector3 EndPos;
  float Duration = 0;
  engine::Ref<engine::GameObject> FollowTarget;

 private:
  bool _ShotTween();
  void StopWait();
  engine::GameObject* Resource() const;
  std::shared_ptr<engine::Tween> m_Tween;  // of the second driver
};
