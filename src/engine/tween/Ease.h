#pragma once
// The standard easing equations, by number (the numbers are part of saved data:
// keep them).
//
// Evaluate(ease, time, duration, overshootOrAmplitude, period) gives the eased
// fraction; time / duration is not clamped (1.2 of Linear is 1.2). Unset, and
// any number outside the list, eases as OutQuad. Back eases overshoot by s =
// overshootOrAmplitude (InOutBack by s x 1.525); elastic eases swing with that
// amplitude (at least 1) and period (0: duration x 0.3, InOutElastic x 0.45);
// flash eases blink overshootOrAmplitude times, period weighting the swings
// (0 none, > 0 fading in, < 0 fading out). Defaults: 1.70158 and 0.

#include <functional>

namespace engine {

enum class Ease : int {
  Unset = 0,
  Linear = 1,
  InSine = 2,
  OutSine = 3,
  InOutSine = 4,
  InQuad = 5,
  OutQuad = 6,
  InOutQuad = 7,
  InCubic = 8,
  OutCubic = 9,
  InOutCubic = 10,
  InQuart = 11,
  OutQuart = 12,
  InOutQuart = 13,
  InQuint = 14,
  OutQuint = 15,
  InOutQuint = 16,
  InExpo = 17,
  OutExpo = 18,
  InOutExpo = 19,
  InCirc = 20,
  OutCirc = 21,
  InOutCirc = 22,
  InElastic = 23,
  OutElastic = 24,
  InOutElastic = 25,
  InBack = 26,
  OutBack = 27,
  InOutBack = 28,
  InBounce = 29,
  OutBounce = 30,
  InOutBounce = 31,
  Flash = 32,
  InFlash = 33,
  OutFlash = 34,
  InOutFlash = 35,
  INTERNAL_Zero = 36,    // always 1
  INTERNAL_Custom = 37,  // the custom function given to Evaluate
};

// A custom ease: (time, duration, overshootOrAmplitude, period) -> fraction.
using EaseFunction = std::function<float(float time, float duration, float overshootOrAmplitude, float period)>;

class EaseCurve {
 public:
  static constexpr float kDefaultOvershoot = 1.70158f;
  static float Evaluate(Ease ease, float time, float duration, float overshootOrAmplitude = kDefaultOvershoot,
                        float period = 0.0f, const EaseFunction& custom = nullptr);
  // The eased fraction of a fraction with the defaults.
  static float Evaluate(Ease ease, float fraction) { return Evaluate(ease, fraction, 1.0f); }
  static float BounceOut(float time, float duration);
  static bool IsFlash(Ease ease) { return ease >= Ease::Flash && ease <= Ease::InOutFlash; }
};

}  // namespace engine
