#pragma once
// The engine clock. All values are those of the current frame; the engine advances
// them at the start of `Engine::Step(dt)`, where dt is the frame's real duration.

#include <cstdint>

namespace engine {

class Time {
 public:
  // Scaled frame time: the real frame time times the time scale.
  static float deltaTime();
  static float unscaledDeltaTime();
  // Exponentially smoothed scaled frame time.
  static float smoothDeltaTime();
  // Scaled time since start.
  static float time();
  static double timeAsDouble();
  static float unscaledTime();
  // Real time since the engine started (sum of the real frame times).
  static float realtimeSinceStartup();
  static double realtimeSinceStartupAsDouble();
  // Scaled time since the last single scene load.
  static float timeSinceLevelLoad();
  // Scaled seconds between two physics steps (0.02 unless set).
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);  // values below 0.0001 count as 0.0001
  static int64_t frameCount();
  static float timeScale();
  static void SetTimeScale(float scale);  // negative values count as 0
};

struct Clock {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float smoothDeltaTime = 0;
  double time = 0;
  double unscaledTime = 0;
  double realtime = 0;
  int64_t frameCount = 0;
  float timeScale = 1.0f;
  double levelLoadTime = 0;  // `time` at the last single scene load
  float fixedDeltaTime = 0.02f;

  void Advance(float realDt);
};

}  // namespace engine
