#include "core/TickTimer.h"

void TickTimer::Start(int initialDelay, int interval) {
  RemainingInitialDelayMillis = initialDelay;
  IntervalMillis = interval;
  m_millisSinceLastTick = 0;
  ++m_generation;
}

void TickTimer::Stop() {
  m_millisSinceLastTick = -1;
  ++m_generation;
}

void TickTimer::Dispose() {
  Stop();
  Action = nullptr;
}

void TickTimer::Fire() {
  // A copy: the callback may replace itself.
  if (std::function<void()> f = Action) f();
}

void TickTimer::Update(int dtMillis) {
  if (m_millisSinceLastTick == -1) return;
  if (RemainingInitialDelayMillis >= 1) {
    RemainingInitialDelayMillis -= dtMillis;
    if (RemainingInitialDelayMillis >= 1) return;
    m_millisSinceLastTick = IntervalMillis == 0 ? -1 : 0;
    Fire();
    return;
  }
  m_millisSinceLastTick += dtMillis;
  if (m_millisSinceLastTick < IntervalMillis) return;
  const uint32_t before = m_generation;
  Fire();
  // A callback that stopped or restarted the timer has set the counter itself.
  if (m_generation == before) m_millisSinceLastTick -= IntervalMillis;
}
