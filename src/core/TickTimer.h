#pragma once
// A millisecond tick timer driven by its owner with the elapsed milliseconds:
// an optional initial delay, then a callback every interval (the overshoot
// carries into the next interval). With interval 0 the delayed callback runs
// once and the timer stops; without a delay it then runs on every update.

#include <cstdint>
#include <functional>

class TickTimer {
 public:
  TickTimer() = default;
  TickTimer(int delay, int intervalMillis, std::function<void()> callback)
      : RemainingInitialDelayMillis(delay), IntervalMillis(intervalMillis), Action(std::move(callback)) {}
  explicit TickTimer(std::function<void()> callback) : Action(std::move(callback)) {}

  void Start() { Start(RemainingInitialDelayMillis, IntervalMillis); }
  void Start(int initialDelay) { Start(initialDelay, IntervalMillis); }
  void Start(int initialDelay, int interval);
  void Stop();
  bool IsRunning() const { return m_millisSinceLastTick >= 0; }
  int MillisSinceLastTick() const { return m_millisSinceLastTick; }
  void Update(int dtMillis);
  void Dispose();

  int RemainingInitialDelayMillis = 0;
  int IntervalMillis = 0;
  std::function<void()> Action;

 private:
  void Fire();

  int m_millisSinceLastTick = -1;
  uint32_t m_generation = 0;  // changes with every Start and Stop
};
