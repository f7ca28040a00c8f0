#pragma once
// Tweens: changes of a value over time, driven by the engine's tween phase
// (TweenDriver). The base of every tween of the tweening library: transform
// moves, scales and rotations, values, shakes and sequences (Tweens.h has the
// entry points).
//
// A tween belongs to the driver from its creation (or to the sequence it was
// put in) until it completes or is killed; callers keep the
// `std::shared_ptr<Tween>` as their handle, which stays safe to use afterwards
// (`isActive()` false).
//
// Timeline: `delay` seconds of waiting, then `loops` runs of `duration` seconds
// (-1: for ever); a Yoyo loop runs every second run backwards. The tween reads
// its start values when the delay is over (Begin), applies its value at every
// advance, and completes after the last loop with its end value applied: then
// onComplete and onKill run. `Kill(false)` stops it where it is (onKill only);
// `Kill(true)` applies the end value and completes first. A tween whose target
// object is destroyed is killed without completing. Paused tweens keep their
// place. Time is the scaled frame time (SetUpdate(true): real time).
//
// Eases: each tween eases its fraction by its ease (OutQuad by default) or by
// a custom curve; a subclass asks EasedFraction(elapsed).

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class Sequence;

enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // -- set-up (chainable)
  Tween& SetId(int64_t id) {
    m_id = id;
    return *this;
  }
  Tween& SetTarget(Object* target);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetEase(Ease ease, float overshootOrAmplitude = EaseCurve::kDefaultOvershoot, float period = 0.0f);
  // A curve from fraction to eased fraction (an animation curve, for example).
  Tween& SetEase(std::function<float(float)> curve);
  Tween& SetUpdate(bool ignoreTimeScale) {
    m_ignoreTimeScale = ignoreTimeScale;
    return *this;
  }
  Tween& OnStart(std::function<void()> f) {
    onStart = std::move(f);
    return *this;
  }
  Tween& OnUpdate(std::function<void()> f) {
    onUpdate = std::move(f);
    return *this;
  }
  Tween& OnStepComplete(std::function<void()> f) {
    onStepComplete = std::move(f);
    return *this;
  }
  Tween& OnComplete(std::function<void()> f) {
    onComplete = std::move(f);
    return *this;
  }
  Tween& OnKill(std::function<void()> f) {
    onKill = std::move(f);
    return *this;
  }

  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  // -- state
  int64_t id() const { return m_id; }
  // The object the tween works on (kill by target); null when it has none.
  Object* target() const { return m_target.Get(); }
  float duration() const { return m_duration; }
  float delay() const { return m_delay; }
  int loops() const { return m_loops; }
  LoopType loopType() const { return m_loopType; }
  Ease ease() const { return m_ease; }
  bool ignoresTimeScale() const { return m_ignoreTimeScale; }
  // Seconds into the current loop (0..duration), counted forwards.
  float elapsed() const { return m_elapsed; }
  int completedLoops() const { return m_completedLoops; }
  // Delay plus every loop; infinite for endless loops.
  float fullDuration() const;
  bool isActive() const { return !m_killed && !m_complete; }
  bool isComplete() const { return m_complete; }
  bool isPlaying() const { return isActive() && !m_paused; }
  bool isPaused() const { return m_paused; }
  bool hasStarted() const { return m_begun; }
  // True while it sits inside a sequence (the sequence drives it).
  bool isNested() const { return m_nested; }

  // -- control
  void Pause() { m_paused = true; }
  void Play() { m_paused = false; }
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  // Advances by dt seconds (the driver calls it).
  void Advance(float dt);

 protected:
  Tween(Object* target, float duration);
  // Reads the start values (when the delay is over).
  virtual void Begin() {}
  // Sets the target's value for this time into the loop (0..duration), already
  // turned around for backward yoyo runs.
  virtual void Apply(float elapsed) = 0;
  // The eased fraction of a time into the loop.
  float EasedFraction(float elapsed) const;
  // When the tween is killed or completed, before its callbacks.
  virtual void OnEnd(bool /*completed*/) {}
  bool targetGone() const { return m_hadTarget && !m_target; }

 private:
  friend class Sequence;
  // Puts the tween at a time of its whole timeline (delay included), as a
  // sequence does with its children; runs onComplete when it first reaches the
  // end.
  void GotoPosition(float position);
  void ApplyAt(float position);
  void Finish();

  Ref<Object> m_target;
  bool m_hadTarget = false;
  int64_t m_id = 0;
  float m_duration = 0;
  float m_delay = 0;
  int m_loops = 1;
  LoopType m_loopType = LoopType::Restart;
  Ease m_ease = Ease::OutQuad;
  float m_overshoot = EaseCurve::kDefaultOvershoot;
  float m_period = 0;
  std::function<float(float)> m_curve;
  bool m_ignoreTimeScale = false;
  float m_position = 0;  // seconds since the tween started waiting
  float m_elapsed = 0;
  int m_completedLoops = 0;
  bool m_begun = false;
  bool m_complete = false;
  bool m_killed = false;
  bool m_paused = false;
  bool m_nested = false;
};

}  // namespace engine
