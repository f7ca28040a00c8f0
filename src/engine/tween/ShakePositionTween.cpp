/*
 * Jolts a transform around its resting place along a path drawn once. Begin stores the local
 * position and fills m_offsets with random points; Apply only interpolates between them, so equal
 * times give equal positions and a yoyo run retraces the same path. Start also hands the tween to
 * the driver, which the constructor leaves to its caller.
 */
#include "engine/tween/ShakePositionTween.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

std::shared_ptr<ShakePositionTween> ShakePositionTween::Start(Transform* target, float duration, const Vector3& strength,
                                                              int vibrato, float randomness, bool snapping, bool fadeOut) {
  auto t = std::make_shared<ShakePositionTween>(target, duration, strength, vibrato, randomness, snapping, fadeOut);
  TweenDriver::Current().Add(t);
  return t;
}

ShakePositionTween::ShakePositionTween(Transform* target, float duration, const Vector3& strength, int vibrato,
                                       float randomness, bool snapping, bool fadeOut)
    : Tween(target, duration),
      m_strength(strength),
      m_vibrato(vibrato),
      m_randomness(std::clamp(randomness, 0.0f, 180.0f)),
      m_snapping(snapping),
      m_fadeOut(fadeOut) {}

Transform* ShakePositionTween::transformTarget() const { return static_cast<Transform*>(target()); }

void ShakePositionTween::Begin() {
  if (Transform* t = transformTarget()) m_start = t->localPosition();
  // A vibrato of 10 over 0.5 seconds gives 5 points; the minimum of 2 leaves one jolt before the
  // closing zero.
  const int count = std::max(2, static_cast<int>(std::lround(m_vibrato * duration())));
  m_offsets.clear();
  // A random first direction, then each turned back by up to ±randomness.
  Vector3 dir = Quaternion::Euler(Random::Range(-90.0f, 90.0f), Random::Range(0.0f, 360.0f), 0) * Vector3::forward();
  for (int i = 0; i < count - 1; ++i) {
    if (i > 0) {
      // Turn the opposite direction about a random axis at right angles to it.
      const Vector3 side = Vector3::Cross(dir, std::fabs(dir.y) < 0.9f ? Vector3::up() : Vector3::right()).normalized();
      const Vector3 axis = Quaternion::AngleAxis(Random::Range(0.0f, 360.0f), dir) * side;
      dir = Quaternion::AngleAxis(Random::Range(-m_randomness, m_randomness), axis) * -dir;
    }
    // With 5 points the factors are 0.8, 0.6, 0.4 and 0.2, before the closing zero.
    const float fade = m_fadeOut ? static_cast<float>(count - 1 - i) / static_cast<float>(count) : 1.0f;
    m_offsets.push_back(Vector3::Scale(dir, m_strength) * fade);
  }
  m_offsets.push_back(Vector3::zero());
}

void ShakePositionTween::Apply(float elapsed) {
  Transform* t = transformTarget();
  if (!t || m_offsets.empty()) return;
  const float d = duration();
  Vector3 offset;
  if (d <= 0 || elapsed >= d) {
    offset = m_offsets.back();
  } else {
    // Evenly timed points, the first reached from the start (zero offset).
    const float step = d / static_cast<float>(m_offsets.size());
    const float f = elapsed / step;
    // Rounding can lift f to the point count just before the end; the clamp keeps the index valid.
    const size_t k = std::min(static_cast<size_t>(f), m_offsets.size() - 1);
    const Vector3 from = k == 0 ? Vector3::zero() : m_offsets[k - 1];
    // With d = 1 and 5 points, elapsed 0.5 gives f = 2.5 and k = 2: halfway from point 1 to point
    // 2.
    offset = Vector3::LerpUnclamped(from, m_offsets[k], f - static_cast<float>(k));
  }
  Vector3 p = m_start + offset;
  // The sum is rounded, not the offset, so even a fractional start gives whole units.
  if (m_snapping) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
  t->SetLocalPosition(p);
}

}  // namespace engine
