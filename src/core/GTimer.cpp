/*
 * Measures from a stored start moment whenever it is polled. Only IsFinish sets the finished flag,
 * so GetOverTime stays 0 until IsFinish has been called after the end.
 */
#include "core/GTimer.h"

#include "core/Time.h"

void GTimer::Start(float checkTime, float addTime) {
  m_CheckTime = checkTime;
  m_StartTime = Time::time() + addTime;
  m_IsStart = true;
  m_IsFinish = false;
  m_IsPause = false;
}

void GTimer::ReStart() { Start(m_CheckTime, 0.0f); }

bool GTimer::IsFinish() {
  if (!m_IsStart) return false;
  if (m_IsFinish) return true;
  if (m_CheckTime <= Time::time() - m_StartTime) {
    m_IsFinish = true;
    return true;
  }
  return false;
}

float GTimer::GetOverTime() const {
  if (!m_IsStart || !m_IsFinish) return 0.0f;
  return Time::time() - (m_StartTime + m_CheckTime);
}

void GTimer::Pause(bool isPause) {
  // A repeated pause must not overwrite m_PauseTime, or the time already paused would count as
  // run.
  if (m_IsPause == isPause) return;
  m_IsPause = isPause;
  if (isPause)
    m_PauseTime = Time::time();
  else
    m_StartTime += Time::time() - m_PauseTime;
}

float GTimer::CalcLeftTime() const { return m_CheckTime - (Time::time() - m_StartTime); }
