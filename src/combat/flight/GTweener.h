#pragma once
// One running flight of a projectile's resource object, over the movement
// data of one segment: straight (GTweener_Common) or curved (GTweener_Curve).
//
// The data belongs to the segment, not to the flight; the flight reads and
// writes it (Acceleration, IsEnded, IsPlaying) and reports arrival through it:
// OnCompleted(projectile, CustomData), then IsEnded, then IsPlaying cleared
// when CompleteRemove is set. A flight whose target object or resource object
// is gone ends without arrival: IsEnded, and IsPlaying cleared when
// CompleteRemove is set, so the projectile goes. GTweenerMgr owns the flights
// and drops the ended ones on the next frame. Main thread only.

#include <cstdint>

#include "engine/Math.h"

class GMovementData;
namespace engine {
class Transform;
}

class GTweener {
 public:
  enum class eType : int32_t { None = 0, MoveToTarget = 1, MoveToPos = 2 };

  static constexpr float ARRIVAL_OFFSET = 0.02f;
  static constexpr float ARRIVAL_MARGIN = 0.5f;

  explicit GTweener(GMovementData* data);
  virtual ~GTweener() = default;
  GTweener(const GTweener&) = delete;
  GTweener& operator=(const GTweener&) = delete;

  // One frame of `deltaTime` seconds; the base only counts the time.
  virtual void Update(float deltaTime);
  // The time limit of a flight to a fixed point without acceleration.
  virtual void CalTime();

  // The resource object's transform; none when the projectile or its object is gone.
  engine::Transform* Res() const;
  // Set by the manager when the flight leaves its list: nothing reads the data any more.
  bool IsRemoved() const { return m_Removed; }

  eType m_Type = eType::None;
  float m_CalcTime = -1;
  float m_ElapsedTime = 0;
  float m_OrigDistance = 0;
  engine::Vector3 m_OrigStartPos;
  engine::Vector3 m_OrigTargetPos;
  engine::Vector3 m_Dir;
  engine::Vector3 m_Target;
  GMovementData* Data = nullptr;

 protected:
  friend class GTweenerMgr;
  void SetData(GMovementData* data);
  // The bonus speed of a flight at a target grows by its own size per second,
  // up to Speed x 7.
  void CalAcc(float deltaTime);
  // The arrival test of this frame, with the object at `pos` (its current
  // position); true when the flight ended now.
  bool Completed(const engine::Vector3& target, engine::Vector3 nextTickPos, const engine::Vector3& pos);
  bool CompEnd();
  // The end of a flight whose target object or resource object has gone.
  void EndWithoutArrival();
  // The start of a frame's step: the time, and for a flight at a target its
  // growing speed and the target's place into `target`. None (the flight
  // ended without arrival) when the resource object or the target is gone.
  engine::Transform* BeginStep(float deltaTime, engine::Vector3& target);
  // The eased progress of `fraction`, by the data's curve or ease.
  float Progress(float fraction) const;

  bool m_Removed = false;
};
