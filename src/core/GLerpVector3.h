#pragma once
// Moves a point from a start towards a destination that may change every frame,
// eased over a duration of scaled game time. The owner calls Update each frame
// with the current destination; when the time is up the point is on it.

#include <cstdint>

#include "engine/Math.h"

class GLerpVector3 {
 public:
  enum class State : int32_t { None = 0, Move = 1, Finish = 2, Max = 3 };
  enum class EaseType : int32_t { EaseInOutQuad, EaseOutQuad };

  // From `startPos` with quadratic ease-in-out.
  void Start(const engine::Vector3& startPos, float durationTime);
  // From the current position with quadratic ease-out.
  void ReStart(float durationTime);
  void Update(const engine::Vector3& destPos);

  bool IsMove() const { return m_CurrentState == State::Move; }
  // A never-started interpolator counts as finished.
  bool IsFinish() const { return m_CurrentState == State::None || m_CurrentState == State::Finish; }
  const engine::Vector3& GetPos() const { return m_CurrentPos; }

  // The easing factor of `time` within `duration` (t/d for other eases).
  static float Ease(EaseType type, float time, float duration);

 private:
  State m_CurrentState = State::None;
  engine::Vector3 m_StartPos;
  engine::Vector3 m_CurrentPos;
  float m_CurrentTime = 0.0f;
  float m_DurationTime = 0.0f;
  EaseType m_EasyType = EaseType::EaseInOutQuad;
};
