#pragma once
// Static access to the clock: all game code reads time through here. Every
// member forwards to the engine clock of the current frame.

#include <cstdint>

#include "engine/Time.h"

class Time {
 public:
  // Scaled duration of the last frame (s).
  static float deltaTime() { return engine::Time::deltaTime(); }
  static float unscaledDeltaTime() { return engine::Time::unscaledDeltaTime(); }
  static float smoothDeltaTime() { return engine::Time::smoothDeltaTime(); }
  // Scaled seconds since start.
  static float time() { return engine::Time::time(); }
  static float unscaledTime() { return engine::Time::unscaledTime(); }
  // Real seconds since start.
  static float realtimeSinceStartup() { return engine::Time::realtimeSinceStartup(); }
  static int64_t frameCount() { return engine::Time::frameCount(); }
  // Every frame of the headless engine counts as rendered.
  static int64_t renderedFrameCount() { return engine::Time::frameCount(); }
  static float timeScale() { return engine::Time::timeScale(); }
  static void SetTimeScale(float scale) { engine::Time::SetTimeScale(scale); }
};
