/*
 * Keeps the open time-scale requests in order and applies the lowest one. Opening, ending and
 * timing out a request all go through Sort, which sets both the current request and the engine's
 * scale. Update also measures the real frame time that LateUpdate averages.
 */
#include "core/GTime.h"

#include <algorithm>

#include "core/GLog.h"
#include "core/Time.h"

// Duration 0 marks a request without a time limit, which Update does not age.
GTime::Request GTime::StartTimeScale(float timeScale) { return AddTimeScale(timeScale, 0.0f); }

GTime::Request GTime::AddTimeScale(float timeScale, float durationTime) {
  auto info = std::make_shared<GTimeScaleInfo>(timeScale, durationTime);
  m_TimeScaleList.push_back(info);
  Sort();
  return info;
}

void GTime::EndTimeScale(const Request& info) {
  auto it = std::find(m_TimeScaleList.begin(), m_TimeScaleList.end(), info);
  if (!info || it == m_TimeScaleList.end()) {
    GLog::LogWarning("m_TimeScaleList find fail!");
    return;
  }
  m_TimeScaleList.erase(it);
  Sort();
}

void GTime::Sort() {
  if (m_TimeScaleList.empty()) {
    m_CurrentTimeScale.reset();
    Time::SetTimeScale(1.0f);
    return;
  }
  // Being stable, the sort leaves the older of two equal requests in force.
  std::stable_sort(m_TimeScaleList.begin(), m_TimeScaleList.end(),
                   [](const Request& a, const Request& b) { return a->m_TimeScale < b->m_TimeScale; });
  m_CurrentTimeScale = m_TimeScaleList.front();
  Time::SetTimeScale(m_CurrentTimeScale->m_TimeScale);
}

float GTime::DeltaTimeUpdate() {
  // The client never runs inside an authoring editor: game time follows the
  // scaled frame time.
  m_NowTime += Time::deltaTime();
  return m_NowTime;
}

void GTime::Update() {
  DeltaTimeUpdate();
  if (m_CurrentTimeScale && m_CurrentTimeScale->m_DurationTime != 0.0f) {
    // Unscaled time is needed here: at scale 0 the scaled delta is 0 and the request would never
    // run out.
    m_CurrentTimeScale->m_CurrentTime += Time::unscaledDeltaTime();
    if (m_CurrentTimeScale->IsComplete()) {
      std::erase(m_TimeScaleList, m_CurrentTimeScale);
      Sort();
    }
  }
  m_CurrentFrame = Time::realtimeSinceStartup();
  m_SystemDelta = (m_CurrentFrame - m_LastFrame) * Time::timeScale();
  m_LastFrame = m_CurrentFrame;
}

void GTime::LateUpdate() {
  m_AverageDeltaTime = (Time::deltaTime() + Time::smoothDeltaTime() + m_SystemDelta) * 0.33333f;
}
