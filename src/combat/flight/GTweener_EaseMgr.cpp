/*
 * Turns a flight's progress into eased progress, either through the engine's standard equations or
 * by sampling an animation curve. The fraction forms call the matching Evaluate with a duration of
 * 1, and the range and point forms then scale that result over a distance. ToEaseFunction instead
 * wraps an ease for later calls, taking the plain ones from a table that lives as long as the
 * program. That table is filled without a lock, so requests must stay on one thread.
 */
#include "combat/flight/GTweener_EaseMgr.h"

#include <array>

#include "engine/anim/AnimationCurve.h"

namespace {

// Unset passes this test and reaches the engine unchanged; only numbers beyond either end of the
// list are replaced in Evaluate.
bool IsListed(eEaseType easeType) {
  return easeType >= eEaseType::Unset && easeType <= eEaseType::INTERNAL_Custom;
}

float Standard(engine::Ease ease, float time, float duration, float o, float p) {
  return engine::EaseCurve::Evaluate(ease, time, duration, o, p);
}

// The shared functions of Linear (1) to InOutBack (28), made on first request.
std::array<GTweener_EaseMgr::EaseFunction, 29>& SharedFunctions() {
  // The index is the ease's own number, so 29 entries reach InOutBack at 28 and entry 0 stays
  // empty. Being local, the table is built at the first call and does not depend on the start-up
  // order of other statics.
  static std::array<GTweener_EaseMgr::EaseFunction, 29> functions;
  return functions;
}

}  // namespace

// Bounce and Flash members are static with the four-float signature of an ease, which lets
// ToEaseFunction store their plain addresses.
float GTweener_EaseMgr::Bounce::EaseIn(float time, float duration, float o, float p) {
  return Standard(engine::Ease::InBounce, time, duration, o, p);
}
float GTweener_EaseMgr::Bounce::EaseOut(float time, float duration, float o, float p) {
  return Standard(engine::Ease::OutBounce, time, duration, o, p);
}
float GTweener_EaseMgr::Bounce::EaseInOut(float time, float duration, float o, float p) {
  return Standard(engine::Ease::InOutBounce, time, duration, o, p);
}

float GTweener_EaseMgr::Flash::Ease(float time, float duration, float o, float p) {
  return Standard(engine::Ease::Flash, time, duration, o, p);
}
float GTweener_EaseMgr::Flash::EaseIn(float time, float duration, float o, float p) {
  return Standard(engine::Ease::InFlash, time, duration, o, p);
}
float GTweener_EaseMgr::Flash::EaseOut(float time, float duration, float o, float p) {
  return Standard(engine::Ease::OutFlash, time, duration, o, p);
}
float GTweener_EaseMgr::Flash::EaseInOut(float time, float duration, float o, float p) {
  return Standard(engine::Ease::InOutFlash, time, duration, o, p);
}
float GTweener_EaseMgr::Flash::WeightedEase(float o, float p, int n, float d, float dir, float r) {
  return engine::EaseCurve::WeightedFlash(o, p, n, d, dir, r);
}

float GTweener_EaseMgr::Evaluate(eEaseType easeType, const engine::EaseFunction& customEase, float time,
                                 float duration, float o, float p) const {
  // A bad number, for instance from stored data, is replaced before the engine sees it.
  if (!IsListed(easeType)) easeType = eEaseType::OutQuad;
  return engine::EaseCurve::Evaluate(static_cast<engine::Ease>(easeType), time, duration, o, p, customEase);
}

float GTweener_EaseMgr::Evaluate(const engine::AnimationCurve* curve, float time, float duration) const {
  // Without keys there is no end to stretch to: the progress stays as it is.
  if (!curve || curve->length() == 0) return time / duration;
  // Scales time to the curve's own length: with the last key at 2, a time of 0.25 in a duration of
  // 1 samples the curve at 0.5. A time past the duration samples beyond the last key.
  const float lastKeyTime = (*curve)[curve->length() - 1].time;
  return curve->Evaluate(lastKeyTime * time / duration);
}

float GTweener_EaseMgr::EasedValue(float fraction, eEaseType easeType) const {
  // No custom function is passed on, so INTERNAL_Custom has nothing to run when it comes through
  // the fraction forms.
  return Evaluate(easeType, nullptr, fraction, 1.0f, kDefaultOvershoot, kDefaultPeriod);
}

float GTweener_EaseMgr::AnimationCurvedValue(float fraction, const engine::AnimationCurve* curve) const {
  return Evaluate(curve, fraction, 1.0f);
}

float GTweener_EaseMgr::EasedValue(float from, float to, float fraction, eEaseType easeType) const {
  // The eased fraction may leave 0..1: from 10 to 20 with an eased value of 1.1 gives 21, so
  // overshoot survives.
  return from + (to - from) * EasedValue(fraction, easeType);
}

engine::Vector3 GTweener_EaseMgr::EasedValue(const engine::Vector3& fromPoint, const engine::Vector3& toPoint,
                                             float fraction, eEaseType easeType) const {
  const engine::Vector3 way = toPoint - fromPoint;
  // Eases the distance along the straight line: for points 10 apart, an eased value of 0.5 lands 5
  // units from the start.
  return fromPoint + way.normalized() * (way.magnitude() * EasedValue(fraction, easeType));
}

engine::Vector3 GTweener_EaseMgr::AnimationCurvedValue(const engine::Vector3& fromPoint,
                                                       const engine::Vector3& toPoint, float fraction,
                                                       const engine::AnimationCurve* curve) const {
  const engine::Vector3 way = toPoint - fromPoint;
  return fromPoint + way.normalized() * (way.magnitude() * AnimationCurvedValue(fraction, curve));
}

GTweener_EaseMgr::EaseFunction GTweener_EaseMgr::ToEaseFunction(eEaseType easeType) {
  using Fn = engine::EaseFunction;
  // Bounce and flash must return here, before the range test below, which turns types outside
  // Linear to InOutBack into OutQuad.
  switch (easeType) {
    case eEaseType::InBounce: return std::make_shared<const Fn>(&Bounce::EaseIn);
    case eEaseType::OutBounce: return std::make_shared<const Fn>(&Bounce::EaseOut);
    case eEaseType::InOutBounce: return std::make_shared<const Fn>(&Bounce::EaseInOut);
    case eEaseType::Flash: return std::make_shared<const Fn>(&Flash::Ease);
    case eEaseType::InFlash: return std::make_shared<const Fn>(&Flash::EaseIn);
    case eEaseType::OutFlash: return std::make_shared<const Fn>(&Flash::EaseOut);
    case eEaseType::InOutFlash: return std::make_shared<const Fn>(&Flash::EaseInOut);
    default: break;
  }
  // Also keeps the table index valid: what remains lies between Linear and InOutBack.
  if (easeType < eEaseType::Linear || easeType > eEaseType::InOutBack) easeType = eEaseType::OutQuad;
  EaseFunction& shared = SharedFunctions()[static_cast<size_t>(easeType)];
  if (!shared) {
    const auto ease = static_cast<engine::Ease>(easeType);
    // The ease is captured by value because the stored function outlives this call.
    shared = std::make_shared<const Fn>([ease](float t, float d, float o, float p) { return Standard(ease, t, d, o, p); });
  }
  return shared;
}

bool GTweener_EaseMgr::IsFlashEase(eEaseType easeType) {
  // Relies on the four flash types being neighbours in the enum, from Flash to InOutFlash.
  return easeType >= eEaseType::Flash && easeType <= eEaseType::InOutFlash;
}
