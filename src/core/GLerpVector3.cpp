/*
 * Blends from a stored start to the destination given on each call, so a moving target bends the
 * path without restarting the clock. ReStart takes the current point as its new start, which
 * avoids a jump.
 */
#include "core/GLerpVector3.h"

#include <algorithm>

#include "core/Time.h"

void GLerpVector3::Start(const engine::Vector3& startPos, float durationTime) {
  m_StartPos = m_CurrentPos = startPos;
  m_DurationTime = durationTime;
  m_CurrentTime = 0.0f;
  m_CurrentState = State::Move;
  m_EasyType = EaseType::EaseInOutQuad;
}

void GLerpVector3::ReStart(float durationTime) {
  m_StartPos = m_CurrentPos;
  m_DurationTime = durationTime;
  m_CurrentTime = 0.0f;
  m_CurrentState = State::Move;
  m_EasyType = EaseType::EaseOutQuad;
}

// At a quarter of the duration ease-in-out gives 0.125 and at three quarters 0.875; ease-out gives
// 0.75 at half.
float GLerpVector3::Ease(EaseType type, float t, float d) {
  switch (type) {
    case EaseType::EaseOutQuad: {
      const float u = t / d;
      return -u * (u - 2.0f);
    }
    case EaseType::EaseInOutQuad: {
      const float u = t / (d / 2.0f);
      if (u < 1.0f) return 0.5f * u * u;
      return -0.5f * ((u - 1.0f) * (u - 3.0f) - 1.0f);
    }
  }
  return t / d;
}

void GLerpVector3::Update(const engine::Vector3& destPos) {
  if (m_CurrentState != State::Move) return;
  m_CurrentTime += Time::deltaTime();
  // A zero duration goes straight to the finish, so Ease is not asked to divide by zero.
  if (m_CurrentTime < m_DurationTime) {
    const float f = std::clamp(Ease(m_EasyType, m_CurrentTime, m_DurationTime), 0.0f, 1.0f);
    m_CurrentPos = m_StartPos + (destPos - m_StartPos) * f;
  } else {
    m_CurrentPos = destPos;
    m_CurrentState = State::Finish;
  }
}
