#include "engine/tween/Tween.h"

namespace engine {

Tween::Tween(Object* target, float duration)
    : m_target(target), m_hadTarget(target != nullptr), m_duration(duration < 0 ? 0 : duration) {}

void Tween::Kill(bool complete) {
  if (!isActive()) return;
  if (complete && !targetGone()) {
    if (!m_begun) {
      m_begun = true;
      Begin();
    }
    m_elapsed = m_duration;
    Apply(m_duration);
    Finish();
    return;
  }
  m_killed = true;
  if (onKill) {
    auto callback = onKill;
    callback();
  }
}

void Tween::Finish() {
  m_complete = true;
  if (onComplete) {
    auto callback = onComplete;
    callback();
  }
  if (onKill) {
    auto callback = onKill;
    callback();
  }
}

void Tween::Advance(float dt) {
  if (!isActive()) return;
  if (targetGone()) {
    Kill(false);
    return;
  }
  if (!m_begun) {
    m_begun = true;
    Begin();
  }
  m_elapsed += dt < 0 ? 0 : dt;
  if (m_elapsed >= m_duration) {
    m_elapsed = m_duration;
    Apply(m_duration);
    Finish();
    return;
  }
  Apply(m_elapsed);
}

}  // namespace engine
