#pragma once
// Tweens: changes of a value over time, driven by the engine's tween phase.
//
// This is the base every tween of the engine derives from (the position shake
// here; the transform and widget tweens of the tween library build on the same
// class and driver). A tween belongs to the driver from `TweenDriver::Add`
// until it completes or is killed; callers keep a `std::shared_ptr<Tween>` as
// their handle, which stays safe to use afterwards (`isActive()` false).
//
// Time: the driver advances every active tween by the scaled frame time in the
// tween phase (after Update and the routines, before the animation phase and
// LateUpdate). A tween starts on its first advance (it reads its start values
// then), applies its value each advance and completes when its elapsed time
// reaches its duration: the end value is applied, then `onComplete` runs.
// `Kill(false)` stops it where it is; `Kill(true)` applies the end value and
// runs `onComplete` first. A tween whose target object is destroyed is killed
// without completing.

#include <functional>
#include <memory>

#include "engine/Object.h"

namespace engine {

class Tween {
 public:
  virtual ~Tween() = default;

  float duration() const { return m_duration; }
  float elapsed() const { return m_elapsed; }
  bool isActive() const { return !m_killed && !m_complete; }
  bool isComplete() const { return m_complete; }
  // The object the tween works on (kill by target); null when it has none.
  Object* target() const { return m_target.Get(); }

  std::function<void()> onComplete;
  std::function<void()> onKill;

  void Kill(bool complete = false);
  // Advances by dt seconds (the driver calls it).
  void Advance(float dt);

 protected:
  Tween(Object* target, float duration);
  // Reads the start values (first advance).
  virtual void Begin() {}
  // Sets the target's value for this elapsed time (0..duration).
  virtual void Apply(float elapsed) = 0;
  bool targetGone() const { return m_hadTarget && !m_target; }

 private:
  void Finish();

  Ref<Object> m_target;
  bool m_hadTarget = false;
  float m_duration = 0;
  float m_elapsed = 0;
  bool m_begun = false;
  bool m_complete = false;
  bool m_killed = false;
};

}  // namespace engine
