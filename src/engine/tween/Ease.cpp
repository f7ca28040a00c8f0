/*
 * Computes eased fractions without keeping any state. Evaluate picks the formula: simple eases are
 * worked out in place, while elastic, flash and bounce eases go to helpers. Most in-out eases
 * measure time in half durations, so t runs from 0 to 2 and the curve changes branch at 1.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPiOver2 = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kPi = 3.14159265f;
}  // namespace

float EaseCurve::WeightedFlash(float o, float p, int n, float /*d*/, float dir, float r) {
  // Raising n to the parity of the whole blink count gives neighbouring steps one weight: with o =
  // 4, steps 1 and 2 both use 2, and steps 3 and 4 use 4.
  const int whole = static_cast<int>(o);
  if (dir > 0 && whole % 2 == 0) ++n;
  else if (dir < 0 && whole % 2 == 1) ++n;
  float a = 0, b = 0;
  const float fn = static_cast<float>(n);
  if (p > 0) {
    float t = std::trunc(o);
    float f = o - t;
    if (std::fmod(t, 2.0f) > 0) f = 1 - f;
    // A positive p scales the swing towards (o - n) / o, and b lifts its floor when o is odd or
    // has a fraction. With o = 4, n = 2, r = 1 and p = 0.5, a is 0.5 and the result 0.75.
    b = fn * f / o;
    a = (o - fn) * r / o;
  } else if (p < 0) {
    p = -p;
    a = fn * r / o;
    b = 0;
  }
  float result = r + (a - r) * p + b;
  // b is not scaled by p, so the sum can pass 1: o = 5, n = 1, r = 1 and p = 0.5 give 1.1,
  // returned as 1.
  return result > 1 ? 1 : result;
}

namespace {

float FlashEase(Ease ease, float time, float duration, float o, float p) {
  // Steps count from 1; odd ones rise and even ones fall. For duration 1, o = 4 and time 0.3, n is
  // 2, d is 0.25 and t becomes -0.2, so dir * t / d is 0.8 on the way down.
  const int n = static_cast<int>(std::ceil(time / duration * o));
  const float d = duration / o;
  const float dir = (n % 2 != 0) ? 1.0f : -1.0f;
  float t = time - d * static_cast<float>(n - 1);
  if (n % 2 == 0) t -= d;
  float r = 0;
  switch (ease) {
    case Ease::Flash: r = dir * t / d; break;
    case Ease::InFlash: {
      float q = dir * t / d;
      r = q * q;
      break;
    }
    case Ease::OutFlash: {
      float q = dir * t / d;
      r = -q * (q - 2);
      break;
    }
    default: {
      float q = dir * t / (d * 0.5f);
      r = q < 1 ? 0.5f * q * q : -0.5f * ((q - 1) * (q - 3) - 1);
      break;
    }
  }
  return EaseCurve::WeightedFlash(o, p, n, d, dir, r);
}

// The phase shift of an elastic swing; an amplitude below 1 becomes 1.
float ElasticShift(float& a, float p) {
  // The amplitude is a reference because the caller must swing with the raised value. It also
  // keeps 1 / a within the range of asin; at exactly 1 both returns equal p / 4.
  if (a < 1) {
    a = 1;
    return p / 4;
  }
  return p / kTwoPi * std::asin(1 / a);
}

float Elastic(Ease ease, float time, float duration, float a, float p) {
  if (ease == Ease::InOutElastic) {
    // The ends are returned exactly, because the decaying power of two is still about 0.001 there.
    if (time == 0) return 0;
    float t = time / (duration * 0.5f);
    if (t == 2) return 1;
    // The default period must be in place before the shift is derived from it and the sine divides
    // by it.
    if (p == 0) p = duration * (0.3f * 1.5f);
    const float s = ElasticShift(a, p);
    // The half is noted before t moves to be centred on 0. At the join the shift makes a times the
    // sine equal -1, so both branches give 0.5.
    const bool firstHalf = t < 1;
    t -= 1;
    if (firstHalf) return -0.5f * (a * std::pow(2.0f, 10 * t) * std::sin((t * duration - s) * kTwoPi / p));
    return a * std::pow(2.0f, -10 * t) * std::sin((t * duration - s) * kTwoPi / p) * 0.5f + 1;
  }
  if (time == 0) return 0;
  float t = time / duration;
  if (t == 1) return 1;
  if (p == 0) p = duration * 0.3f;
  const float s = ElasticShift(a, p);
  if (ease == Ease::InElastic) {
    t -= 1;
    return -(a * std::pow(2.0f, 10 * t) * std::sin((t * duration - s) * kTwoPi / p));
  }
  return a * std::pow(2.0f, -10 * t) * std::sin((t * duration - s) * kTwoPi / p) + 1;
}
}  // namespace

float EaseCurve::BounceOut(float time, float duration) {
  // Four parabolas of the same steepness, 2.75 squared, meet at height 1. Later ones bottom out at
  // 0.75, 0.9375 and 0.984375; a fraction of 0.5 falls in the second and gives 0.765625.
  float t = time / duration;
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

float EaseCurve::Evaluate(Ease ease, float time, float duration, float o, float p, const EaseFunction& custom) {
  const float x = time / duration;
  switch (ease) {
    case Ease::Linear: return x;
    case Ease::InSine: return -std::cos(x * kPiOver2) + 1;
    case Ease::OutSine: return std::sin(x * kPiOver2);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * x) - 1);
    case Ease::InQuad: return x * x;
    case Ease::InOutQuad: {
      float t = time / (duration * 0.5f);
      if (t < 1) return 0.5f * t * t;
      t -= 1;
      return -0.5f * (t * (t - 2) - 1);
    }
    case Ease::InCubic: return x * x * x;
    case Ease::OutCubic: {
      float t = x - 1;
      return t * t * t + 1;
    }
    case Ease::InOutCubic: {
      float t = time / (duration * 0.5f);
      if (t < 1) return 0.5f * t * t * t;
      // Moving t to -1..0 lets the cube approach 1 from below: x = 0.75 gives t = -0.5 and 0.9375.
      t -= 2;
      return 0.5f * (t * t * t + 2);
    }
    case Ease::InQuart: return x * x * x * x;
    case Ease::OutQuart: {
      float t = x - 1;
      // An even power loses the sign of t, so it is subtracted from 1, where the odd powers are
      // added.
      return -(t * t * t * t - 1);
    }
    case Ease::InOutQuart: {
      float t = time / (duration * 0.5f);
      if (t < 1) return 0.5f * t * t * t * t;
      t -= 2;
      return -0.5f * (t * t * t * t - 2);
    }
    case Ease::InQuint: return x * x * x * x * x;
    case Ease::OutQuint: {
      float t = x - 1;
      return t * t * t * t * t + 1;
    }
    case Ease::InOutQuint: {
      float t = time / (duration * 0.5f);
      if (t < 1) return 0.5f * t * t * t * t * t;
      t -= 2;
      return 0.5f * (t * t * t * t * t + 2);
    }
    // At time 0 the power would still be about 0.001, hence the exact 0; OutExpo does the same at
    // its end.
    case Ease::InExpo: return time == 0 ? 0 : std::pow(2.0f, 10 * (x - 1));
    case Ease::OutExpo: return time == duration ? 1 : -std::pow(2.0f, -10 * x) + 1;
    case Ease::InOutExpo: {
      if (time == 0) return 0;
      if (time == duration) return 1;
      float t = time / (duration * 0.5f);
      if (t < 1) return 0.5f * std::pow(2.0f, 10 * (t - 1));
      return 0.5f * (-std::pow(2.0f, -10 * (t - 1)) + 2);
    }
    // Needs x of at most 1; past that the root's argument is negative and the result is NaN.
    case Ease::InCirc: return -(std::sqrt(1 - x * x) - 1);
    case Ease::OutCirc: {
      float t = x - 1;
      return std::sqrt(1 - t * t);
    }
    case Ease::InOutCirc: {
      float t = time / (duration * 0.5f);
      if (t < 1) return -0.5f * (std::sqrt(1 - t * t) - 1);
      t -= 2;
      return 0.5f * (std::sqrt(1 - t * t) + 1);
    }
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic: return Elastic(ease, time, duration, o, p);
    // Dips below 0 before rising: the default overshoot at x = 0.5 gives about -0.088.
    case Ease::InBack: return x * x * ((o + 1) * x - o);
    case Ease::OutBack: {
      float t = x - 1;
      return t * t * ((o + 1) * t + o) + 1;
    }
    case Ease::InOutBack: {
      float t = time / (duration * 0.5f);
      float s = o * 1.525f;
      if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
      t -= 2;
      return 0.5f * (t * t * ((s + 1) * t + s) + 2);
    }
    // The bounce mirrored in both time and value.
    case Ease::InBounce: return 1 - BounceOut(duration - time, duration);
    case Ease::OutBounce: return BounceOut(time, duration);
    case Ease::InOutBounce:
      // Each half runs a whole bounce at double speed and half height: time 0.25 of 1 gives (1 -
      // 0.765625) / 2, about 0.117.
      if (time < duration * 0.5f) return (1 - BounceOut(duration - time * 2, duration)) * 0.5f;
      return BounceOut(time * 2 - duration, duration) * 0.5f + 0.5f;
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash: return FlashEase(ease, time, duration, o, p);
    case Ease::INTERNAL_Zero: return 1;
    // Calling an empty std::function would throw, so without a custom ease this falls back to
    // OutQuad.
    case Ease::INTERNAL_Custom: return custom ? custom(time, duration, o, p) : -x * (x - 2);
    case Ease::Unset:
    case Ease::OutQuad:
    default: return -x * (x - 2);
  }
}

}  // namespace engine
