/*
 * Keeps the running clock; in the editor Update and GetTimetime share m_OldTime, so real time read
 * by one is not counted by the other.
 */
#include "presentation/signals/GSignal_Timer.h"

#include "core/GUtil_Env.h"
#include "engine/Time.h"

float GSignal_Timer::Update() {
  if (GUtil::IsEditorMode()) {
    const float now = engine::Time::realtimeSinceStartup();
    m_NowTime += (now - m_OldTime) * m_TimeScale;
    m_OldTime = now;
  } else {
    // m_TimeScale is not applied here: a 0.02 s frame adds 0.02 even at speed 2, while
    // GetDeltaTime gives 0.04.
    m_NowTime += engine::Time::deltaTime();
  }
  return m_NowTime;
}

float GSignal_Timer::GetDeltaTime() const { return engine::Time::deltaTime() * m_TimeScale; }

float GSignal_Timer::GetSmoothDeltaTime() const { return engine::Time::smoothDeltaTime() * m_TimeScale; }

float GSignal_Timer::GetTimetime() {
  if (!GUtil::IsEditorMode()) return engine::Time::time() * m_TimeScale;
  const float now = engine::Time::realtimeSinceStartup();
  const float passed = (now - m_OldTime) * m_TimeScale;
  m_OldTime = now;
  return passed;
}
