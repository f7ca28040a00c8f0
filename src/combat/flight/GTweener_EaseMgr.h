#pragma once
// The eases of projectile flights: a progress fraction turned into an eased
// fraction by an ease type or by an animation curve, for single values and for
// points, and ease types handed out as callable functions.
//
// Contract: the standard equations are the engine's (engine/tween/Ease.h);
// this manager adds the flight rules on top: Unset and values outside the
// list ease as OutQuad, INTERNAL_Zero is always 1, INTERNAL_Custom runs the
// function given to Evaluate, and a curve is stretched so that fraction 1
// lands on its last key (a curve without keys, or none, eases as Linear).
// Fractions are not clamped. Evaluation allocates nothing. ToEaseFunction
// shares one function per type for Linear to InOutBack (made on first
// request, kept for the whole run); bounce and flash get a new function on
// every request; every other value gets the shared OutQuad function.
// A scene-object singleton made on first use. Main thread only.

#include <memory>

#include "combat/flight/eEaseType.h"
#include "core/GSingletoneByComponent.h"
#include "engine/Math.h"
#include "engine/tween/Ease.h"

namespace engine {
class AnimationCurve;
}

class GTweener_EaseMgr : public GSingletoneByComponent<GTweener_EaseMgr> {
 public:
  // An ease as a callable (time, duration, overshootOrAmplitude, period).
  using EaseFunction = std::shared_ptr<const engine::EaseFunction>;

  static constexpr float _PiOver2 = 1.5707964f;
  static constexpr float _TwoPi = 6.2831855f;
  // What the flight engine evaluates with.
  static constexpr float kDefaultOvershoot = engine::EaseCurve::kDefaultOvershoot;
  static constexpr float kDefaultPeriod = 0.0f;

  // The bounce eases; the last two parameters are ignored.
  class Bounce {
   public:
    static float EaseIn(float time, float duration, float overshootOrAmplitude, float period);
    static float EaseOut(float time, float duration, float overshootOrAmplitude, float period);
    static float EaseInOut(float time, float duration, float overshootOrAmplitude, float period);
  };
  // The flash eases: overshootOrAmplitude blinks, the period weighting them.
  class Flash {
   public:
    static float Ease(float time, float duration, float overshootOrAmplitude, float period);
    static float EaseIn(float time, float duration, float overshootOrAmplitude, float period);
    static float EaseOut(float time, float duration, float overshootOrAmplitude, float period);
    static float EaseInOut(float time, float duration, float overshootOrAmplitude, float period);
    static float WeightedEase(float overshootOrAmplitude, float period, int stepIndex, float stepDuration,
                              float dir, float res);
  };

  float Evaluate(eEaseType easeType, const engine::EaseFunction& customEase, float time, float duration,
                 float overshootOrAmplitude, float period) const;
  float Evaluate(const engine::AnimationCurve* curve, float time, float duration) const;

  float EasedValue(float fraction, eEaseType easeType) const;
  float AnimationCurvedValue(float fraction, const engine::AnimationCurve* curve) const;
  float EasedValue(float from, float to, float fraction, eEaseType easeType) const;
  engine::Vector3 EasedValue(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, float fraction,
                             eEaseType easeType) const;
  engine::Vector3 AnimationCurvedValue(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, float fraction,
                                       const engine::AnimationCurve* curve) const;

  EaseFunction ToEaseFunction(eEaseType easeType);
  static bool IsFlashEase(eEaseType easeType);

  Bounce m_Bounce;
  Flash m_Flash;
};
