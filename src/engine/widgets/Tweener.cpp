/*
 * Runs the shared clock of the tween components: Advance turns frame time into a factor, Sample
 * clamps and eases it, and the subclass's OnUpdate writes the value. Enabled tweens sit in the
 * interface system's tweener list. The sign of m_amountPerDelta is the direction and survives a
 * change of duration.
 */
#include "engine/widgets/Tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/widgets/InterfaceSystem.h"

namespace engine {

float Tweener::amountPerDelta() const {
  const float sign = m_amountPerDelta < 0 ? -1.0f : 1.0f;
  // Factor per second with the stored direction: a duration of 2 gives 0.5 or -0.5. Without a
  // duration, 1000 per second covers the whole range in a millisecond.
  return duration > 0 ? sign / duration : sign * 1000.0f;
}

void Tweener::SetTweenFactor(float f) {
  m_factor = Mathf::Clamp01(f);
  Sample(m_factor, false);
}

void Tweener::Play(bool forward) {
  m_amountPerDelta = std::fabs(amountPerDelta()) * (forward ? 1.0f : -1.0f);
  SetEnabled(true);
  Sample(m_factor, false);
}

void Tweener::Toggle() {
  m_amountPerDelta = m_factor > 0 ? -std::fabs(amountPerDelta()) : std::fabs(amountPerDelta());
  SetEnabled(true);
}

void Tweener::ResetToBeginning() {
  m_started = false;
  m_factor = amountPerDelta() < 0 ? 1.0f : 0.0f;
  Sample(m_factor, false);
}

void Tweener::Sample(float factor, bool isFinished) {
  float f = Mathf::Clamp01(factor);
  float eased = curve ? curve(f) : EaseCurve::Evaluate(method, f, 1.0f);
  OnUpdate(eased, isFinished);
}

void Tweener::Advance() {
  const float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  const double now = ignoreTimeScale ? Time::realtimeSinceStartupAsDouble() : Time::timeAsDouble();
  if (!m_started) {
    m_started = true;
    // The delay counts from the frame before this one's step.
    m_startTime = now - dt + delay;
  }
  if (now < m_startTime) return;
  // Only the part of this frame after the delay counts.
  const float step = static_cast<float>(std::min<double>(dt, now - m_startTime));
  m_amountPerDelta = amountPerDelta();  // the duration may have changed
  m_factor += m_amountPerDelta * step;
  if (style == TweenStyle::Loop) {
    if (m_factor > 1) m_factor -= std::floor(m_factor);
    else if (m_factor < 0) m_factor -= std::floor(m_factor);
  } else if (style == TweenStyle::PingPong) {
    if (m_factor > 1) {
      // The overshoot is reflected: 1.25 becomes 0.75, and the direction flips.
      m_factor = 1 - (m_factor - std::floor(m_factor));
      m_amountPerDelta = -m_amountPerDelta;
    } else if (m_factor < 0) {
      m_factor = -m_factor;
      m_factor -= std::floor(m_factor);
      m_amountPerDelta = -m_amountPerDelta;
    }
  }
  // The direction counts, so a backwards tween still at 1 after a zero step is not taken as
  // finished.
  if (style == TweenStyle::Once && ((m_amountPerDelta > 0 && m_factor >= 1) || (m_amountPerDelta < 0 && m_factor <= 0))) {
    m_factor = Mathf::Clamp01(m_factor);
    Sample(m_factor, true);
    // Disabled before the callbacks, so that one of them can restart the tween.
    SetEnabled(false);
    EventDelegate::Execute(onFinished, gameObject());
    return;
  }
  Sample(m_factor, false);
}

void Tweener::OnEnable() { InterfaceSystem::Current().tweeners.push_back(this); }

void Tweener::OnDisable() { std::erase(InterfaceSystem::Current().tweeners, this); }

}  // namespace engine
