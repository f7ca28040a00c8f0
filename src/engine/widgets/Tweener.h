#pragma once
// The widget toolkit's tween components: a component that, while enabled,
// moves a value of its object from `from` to `to` over `duration` seconds
// after `delay` seconds, eased by `method` (or `curve`), in the engine's tween
// phase (real time unless `ignoreTimeScale` is off).
//
// Styles: Once stops at the end (the component disables itself, then runs its
// finished callbacks); Loop starts over; PingPong turns around at each end.
// PlayForward / PlayReverse set the direction and enable it (the value is
// applied at once); ResetToBeginning puts the value back at the start of the
// direction and makes the delay count again.
//
// Finished callbacks run over a copy: a callback may remove itself (or others)
// while they run, or restart the tween.

#include <boost/describe/class.hpp>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineEnum.h"
#include "engine/EventDelegate.h"
#include "engine/GameObject.h"
#include "engine/tween/Ease.h"

namespace engine {

#define ENGINE_TWEEN_STYLE_VALUES(X) \
  X(Once, 0)                         \
  X(Loop, 1)                         \
  X(PingPong, 2)
ENGINE_ENUM(TweenStyle, int, ENGINE_TWEEN_STYLE_VALUES)

class Tweener : public Behaviour {
 public:
  TweenStyle style = TweenStyle::Once;
  Ease method = Ease::Linear;
  std::function<float(float)> curve;  // replaces the ease when set
  float delay = 0;
  float duration = 1;
  bool ignoreTimeScale = true;
  int tweenGroup = 0;
  std::vector<EventDelegate> onFinished;  // (object)
  BOOST_DESCRIBE_CLASS(Tweener, (), (style, method, delay, duration, ignoreTimeScale, tweenGroup, onFinished), (), ())

  float tweenFactor() const { return m_factor; }
  void SetTweenFactor(float f);
  // +1 forwards, -1 backwards.
  int direction() const { return m_amountPerDelta < 0 ? -1 : 1; }
  float amountPerDelta() const;

  void AddOnFinished(Action callback) { EventDelegate::Add(onFinished, std::move(callback)); }
  bool RemoveOnFinished(const Action& callback) { return EventDelegate::Remove(onFinished, callback); }
  void SetOnFinished(Action callback) { EventDelegate::Set(onFinished, std::move(callback)); }
  void ClearOnFinished() { onFinished.clear(); }

  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Toggle();
  void ResetToBeginning();
  // Applies the value at a factor (0..1).
  void Sample(float factor, bool isFinished);
  // One step of the tween phase.
  void Advance();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Sets the value for the eased factor.
  virtual void OnUpdate(float factor, bool isFinished) = 0;
  // Starts a tween of type T on `go` (added when missing) over `duration`, at
  // its beginning, playing forwards; a duration of 0 or less applies the end at
  // once and leaves it disabled.
  template <class T>
  static T* BeginOn(GameObject* go, float duration);

 private:
  float m_factor = 0;
  float m_amountPerDelta = 1000;
  bool m_started = false;
  double m_startTime = 0;
};

template <class T>
T* Tweener::BeginOn(GameObject* go, float duration) {
  if (!go) return nullptr;
  T* t = go->GetComponent<T>();
  if (!t) t = go->AddComponent<T>();
  t->style = TweenStyle::Once;
  t->duration = duration;
  t->m_started = false;
  t->m_factor = 0;
  t->m_amountPerDelta = std::abs(t->amountPerDelta());
  t->curve = nullptr;
  if (duration <= 0) {
    t->Sample(1.0f, true);
    t->SetEnabled(false);
  } else {
    t->SetEnabled(true);
  }
  return t;
}

}  // namespace engine
