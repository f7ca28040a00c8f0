#pragma once
// Animation curves: keyframes joined by cubic Hermite segments, as animation
// tools make them.
//
// Between keys k0 and k1 (times t0 < t1, span d = t1 − t0, s = (t − t0) / d):
//   value = h00(s)·v0 + h10(s)·d·out0 + h01(s)·v1 + h11(s)·d·in1
// with h00 = 2s³ − 3s² + 1, h10 = s³ − 2s² + s, h01 = −2s³ + 3s², h11 = s³ − s².
// An infinite out-tangent of k0 or in-tangent of k1 makes the segment a step
// (the value of k0). Before the first key and after the last, the curve wraps
// by its pre- and post-wrap modes (Clamp/Once/ClampForever hold the end
// values, Loop repeats, PingPong mirrors). No keys: 0; one key: its value.

#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  Keyframe() = default;
  Keyframe(float t, float v, float in = 0, float out = 0) : time(t), value(v), inTangent(in), outTangent(out) {}
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  std::vector<Keyframe> keys() const { return m_keys; }
  void SetKeys(std::vector<Keyframe> keys);
  int length() const { return static_cast<int>(m_keys.size()); }
  // The key at `index` (0 <= index < length()), without copying the keys.
  const Keyframe& operator[](int index) const { return m_keys[static_cast<size_t>(index)]; }
  // Adds a key, kept in time order; -1 when a key already has that time.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  void RemoveKey(int index);
  WrapMode preWrapMode = WrapMode::ClampForever;
  WrapMode postWrapMode = WrapMode::ClampForever;

  float Evaluate(float time) const;

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // An ease-in-out from (t0, v0) to (t1, v1) (flat tangents).
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

 private:
  std::vector<Keyframe> m_keys;  // sorted by time, times distinct
};

}  // namespace engine
