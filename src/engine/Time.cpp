/*
 * Holds the per-frame arithmetic of the clock and the static accessors over the current engine's
 * clock. Advance derives scaled and smoothed times from one real duration; the Time functions find
 * the clock through C() at each call.
 */
#include "engine/Time.h"

#include "engine/Engine.h"

namespace engine {

void Clock::Advance(float realDt) {
  if (realDt < 0) realDt = 0;
  ++frameCount;
  unscaledDeltaTime = realDt;
  deltaTime = realDt * timeScale;
  // The first frame has no history, so it seeds the average. Later, a kept 0.010 and a new 0.020
  // give 0.008 + 0.004 = 0.012.
  smoothDeltaTime = frameCount == 1 ? deltaTime : smoothDeltaTime * 0.8f + deltaTime * 0.2f;
  time += deltaTime;
  unscaledTime += realDt;
  realtime += realDt;
}

// Without a current engine, calls share one static Clock that Advance is not run on.
static Clock& C() {
  static Clock none;
  Engine* e = Engine::Current();
  return e ? e->clock() : none;
}

float Time::deltaTime() { return C().deltaTime; }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::smoothDeltaTime() { return C().smoothDeltaTime; }
float Time::time() { return static_cast<float>(C().time); }
double Time::timeAsDouble() { return C().time; }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(C().realtime); }
double Time::realtimeSinceStartupAsDouble() { return C().realtime; }
float Time::timeSinceLevelLoad() { return static_cast<float>(C().time - C().levelLoadTime); }
float Time::fixedDeltaTime() { return C().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) { C().fixedDeltaTime = seconds < 0.0001f ? 0.0001f : seconds; }
int64_t Time::frameCount() { return C().frameCount; }
float Time::timeScale() { return C().timeScale; }
void Time::SetTimeScale(float scale) { C().timeScale = scale < 0 ? 0 : scale; }

}  // namespace engine
