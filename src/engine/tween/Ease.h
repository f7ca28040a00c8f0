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

#include "engine/EngineEnum.h"

namespace engine {

#define ENGINE_EASE_VALUES(X)           \
  X(Unset, 0)                           \
  X(Linear, 1)                          \
  X(InSine, 2)                          \
  X(OutSine, 3)                         \
  X(InOutSine, 4)                       \
  X(InQuad, 5)                          \
  X(OutQuad, 6)                         \
  X(InOutQuad, 7)                       \
  X(InCubic, 8)                         \
  X(OutCubic, 9)                        \
  X(InOutCubic, 10)                     \
  X(InQuart, 11)                        \
  X(OutQuart, 12)                       \
  X(InOutQuart, 13)                     \
  X(InQuint, 14)                        \
  X(OutQuint, 15)                       \
  X(InOutQuint, 16)                     \
  X(InExpo, 17)                         \
  X(OutExpo, 18)                        \
  X(InOutExpo, 19)                      \
  X(InCirc, 20)                         \
  X(OutCirc, 21)                        \
  X(InOutCirc, 22)                      \
  X(InElastic, 23)                      \
  X(OutElastic, 24)                     \
  X(InOutElastic, 25)                   \
  X(InBack, 26)                         \
  X(OutBack, 27)                        \
  X(InOutBack, 28)                      \
  X(InBounce, 29)                       \
  X(OutBounce, 30)                      \
  X(InOutBounce, 31)                    \
  X(Flash, 32)                          \
  X(InFlash, 33)                        \
  X(OutFlash, 34)                       \
  X(InOutFlash, 35)                     \
  X(INTERNAL_Zero, 36)   /* always 1 */ \
  X(INTERNAL_Custom, 37) /* the custom function given to Evaluate */
ENGINE_ENUM(Ease, int, ENGINE_EASE_VALUES)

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
  // The last step of a flash ease: the swing value r of step n (of duration d,
  // direction dir) weighted by the period p over o blinks, at most 1.
  static float WeightedFlash(float o, float p, int n, float d, float dir, float r);
  static bool IsFlash(Ease ease) { return ease >= Ease::Flash && ease <= Ease::InOutFlash; }
};

}  // namespace engine
