/*
 * Keeps the clock and life cycle that tweens share: waiting, looping, easing, callbacks and
 * ending. Time enters through Advance, which adds a step, or GotoPosition, which jumps to a place
 * and may go back; both call Begin once after the delay, then ApplyAt, which folds the time into
 * one loop for the subclass's Apply. The end flags are set before the closing callbacks run, so
 * those already see the tween as inactive.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {
// Runs a callback over a copy: it may replace itself.
void Run(const std::function<void()>& f) {
  if (!f) return;
  auto copy = f;
  copy();
}
}  // namespace

Tween::Tween(Object* target, float duration)
    : m_target(target), m_hadTarget(target != nullptr), m_duration(duration < 0 ? 0 : duration) {}

Tween& Tween::SetTarget(Object* target) {
  m_target.Reset(target);
  // Tells a tween that never had a target from one whose target is gone; only the second is
  // stopped by Advance.
  m_hadTarget = target != nullptr;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  m_delay = seconds < 0 ? 0 : seconds;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  m_loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
  m_loopType = type;
  return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  m_ease = ease;
  m_overshoot = overshootOrAmplitude;
  m_period = period;
  // EasedFraction prefers a curve, so an old one would hide the new ease.
  m_curve = nullptr;
  return *this;
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
  m_curve = std::move(curve);
  return *this;
}

float Tween::fullDuration() const {
  if (m_loops < 0) return std::numeric_limits<float>::infinity();
  return m_delay + m_duration * static_cast<float>(m_loops);
}

float Tween::EasedFraction(float elapsed) const {
  if (m_duration <= 0) return 1.0f;
  if (m_curve) return m_curve(elapsed / m_duration);
  return EaseCurve::Evaluate(m_ease, elapsed, m_duration, m_overshoot, m_period);
}

void Tween::ApplyAt(float position) {
  // position: seconds after the delay.
  if (m_duration <= 0) {
    m_elapsed = 0;
    Apply(0);
    return;
  }
  int loop = static_cast<int>(std::floor(position / m_duration));
  float within = position - static_cast<float>(loop) * m_duration;
  // At 2 seconds with 2 loops of 1 second, loop is 2 and within 0; this makes them 1 and 1, so the
  // last run is shown at its end, not a new one at its start.
  if (m_loops > 0 && loop >= m_loops) {
    loop = m_loops - 1;
    within = m_duration;
  }
  m_elapsed = within;
  const bool backwards = m_loopType == LoopType::Yoyo && (loop % 2) == 1;
  Apply(backwards ? m_duration - within : within);
}

void Tween::Advance(float dt) {
  if (!isActive() || m_paused || m_nested) return;
  if (targetGone()) {
    Kill(false);
    return;
  }
  m_position += dt < 0 ? 0 : dt;
  if (m_position < m_delay) return;
  if (!m_begun) {
    m_begun = true;
    Begin();
    Run(onStart);
    // onStart may have killed the tween; applying a value now would move the target after its end.
    if (!isActive()) return;
  }
  const float local = m_position - m_delay;
  const bool endless = m_loops < 0;
  if (!endless && (m_duration <= 0 || local >= m_duration * static_cast<float>(m_loops))) {
    m_completedLoops = m_loops;
    // Uses the exact total, so a long last step does not carry past the end value.
    ApplyAt(m_duration * static_cast<float>(m_loops));
    Run(onUpdate);
    Finish();
    return;
  }
  const int loopsDone = m_duration > 0 ? static_cast<int>(std::floor(local / m_duration)) : 0;
  ApplyAt(local);
  Run(onUpdate);
  // One long step can cross several loops: in endless 1-second loops, going from 0.5 to 3.2 runs
  // onStepComplete three times, unless a callback ends the tween.
  while (m_completedLoops < loopsDone && isActive()) {
    ++m_completedLoops;
    Run(onStepComplete);
  }
}

void Tween::GotoPosition(float position) {
  if (!isActive()) return;
  const float before = m_position;
  m_position = position;
  if (position < m_delay) return;
  if (!m_begun) {
    m_begun = true;
    Begin();
    Run(onStart);
  }
  const float local = position - m_delay;
  ApplyAt(local);
  const float end = fullDuration();
  // The earlier position is compared too, so onComplete runs on crossing the end, not on each call
  // after it; the margin takes in a sum that rounding left just short.
  if (m_loops > 0 && position >= end - 1e-6f && before < end - 1e-6f) {
    m_completedLoops = m_loops;
    // Nested tweens complete with their sequence's timeline, but stay usable
    // for a sequence that runs backwards or loops.
    Run(onComplete);
  }
}

void Tween::Kill(bool complete) {
  if (!isActive()) return;
  if (complete && !targetGone()) {
    // A tween completed during its delay has not read its start values yet, and Apply may need
    // them.
    if (!m_begun) {
      m_begun = true;
      Begin();
    }
    if (m_loops > 0) {
      m_completedLoops = m_loops;
      ApplyAt(m_duration * static_cast<float>(m_loops));
    } else {
      // An endless tween completes at the end of the run it is in.
      const int loop = m_completedLoops;
      m_elapsed = m_duration;
      const bool backwards = m_loopType == LoopType::Yoyo && (loop % 2) == 1;
      Apply(backwards ? 0 : m_duration);
    }
    Finish();
    return;
  }
  m_killed = true;
  OnEnd(false);
  Run(onKill);
}

void Tween::Finish() {
  m_complete = true;
  OnEnd(true);
  Run(onComplete);
  Run(onKill);
}

}  // namespace engine
