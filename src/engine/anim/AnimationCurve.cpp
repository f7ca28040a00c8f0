/*
 * Keeps keyframes sorted by time with distinct times and evaluates the cubic Hermite curve through
 * them. The constructor and the factory functions all go through SetKeys, which sets up that
 * order; AddKey and RemoveKey preserve it, and Evaluate needs it for its binary search and for a
 * nonzero span between neighbours. A time outside the keys is either wrapped into their range or
 * answered with an end value.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  // The sort must be stable: it leaves keys of equal time in input order, which decides the one
  // that survives below.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  // Keys of equal time: the first stays.
  keys.erase(std::unique(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
             keys.end());
  m_keys = std::move(keys);
}

int AnimationCurve::AddKey(const Keyframe& key) {
  auto it = std::lower_bound(m_keys.begin(), m_keys.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  // lower_bound gives the first key not earlier than the new one, so a key of the same time can
  // only be here.
  if (it != m_keys.end() && it->time == key.time) return -1;
  it = m_keys.insert(it, key);
  return static_cast<int>(it - m_keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
  if (index >= 0 && index < length()) m_keys.erase(m_keys.begin() + index);
}

namespace {
// Maps a time outside [t0, t1] into it by the wrap mode; false when the mode
// holds the end value instead.
bool Wrap(WrapMode mode, float t0, float t1, float& t) {
  const float span = t1 - t0;
  if (span <= 0) return false;
  if (mode == WrapMode::Loop) {
    // With keys from 1 to 3, time 3.5 loops to 1 + Repeat(2.5, 2) = 1.5, while PingPong mirrors it
    // to 2.5.
    t = t0 + Mathf::Repeat(t - t0, span);
    return true;
  }
  if (mode == WrapMode::PingPong) {
    t = t0 + Mathf::PingPong(t - t0, span);
    return true;
  }
  return false;
}
}  // namespace

float AnimationCurve::Evaluate(float time) const {
  if (m_keys.empty()) return 0;
  if (m_keys.size() == 1) return m_keys.front().value;
  const Keyframe& first = m_keys.front();
  const Keyframe& last = m_keys.back();
  if (time < first.time && !Wrap(preWrapMode, first.time, last.time, time)) return first.value;
  if (time > last.time && !Wrap(postWrapMode, first.time, last.time, time)) return last.value;
  // Finds the first key strictly later, so a time equal to a key's belongs to the segment that
  // starts there, even after a step.
  auto it = std::upper_bound(m_keys.begin(), m_keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  if (it == m_keys.begin()) return first.value;
  if (it == m_keys.end()) return last.value;
  const Keyframe& k0 = *(it - 1);
  const Keyframe& k1 = *it;
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  const double d = double(k1.time) - k0.time;
  const double s = (double(time) - k0.time) / d;
  const double s2 = s * s, s3 = s2 * s;
  // Tangents are slopes per unit of time, hence the factor d. Flat keys (0, 0) and (2, 4) at time
  // 0.5 give s = 0.25, h01 = 0.15625 and the value 0.625.
  const double h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  return static_cast<float>(h00 * k0.value + h10 * d * k0.outTangent + h01 * k1.value + h11 * d * k1.inTangent);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero; SetKeys then drops the second key and the curve is v0
  // throughout.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({Keyframe(t0, v0, 0, slope), Keyframe(t1, v1, slope, 0)});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({Keyframe(t0, v0, 0, 0), Keyframe(t1, v1, 0, 0)});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({Keyframe(t0, value, 0, 0), Keyframe(t1, value, 0, 0)});
}

}  // namespace engine
