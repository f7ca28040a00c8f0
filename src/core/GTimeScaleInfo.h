#pragma once
// One request to slow down or stop the game (see GTime).

class GTimeScaleInfo {
 public:
  GTimeScaleInfo(float timeScale, float durationTime) : m_TimeScale(timeScale), m_DurationTime(durationTime) {}

  bool IsComplete() const { return m_DurationTime <= m_CurrentTime; }

  float m_TimeScale = 1.0f;
  // Seconds of unscaled time after which the request ends by itself; 0: never.
  float m_DurationTime = 0.0f;
  float m_CurrentTime = 0.0f;
};
