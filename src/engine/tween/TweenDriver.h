#pragma once
// The engine's tween driver: the tweens of the running engine, advanced in the
// tween phase of every frame (after Update and the routines, before the late
// updates; see FramePhases.h) by the scaled frame time, or the real one for
// tweens that ignore the time scale. One driver per engine (a service state); tweens added during
// the phase start advancing in the next frame. Tweens inside a sequence are the
// sequence's, not the driver's.
//
// Kill by target or id looks at the driver's own tweens (a sequence counts
// with its own target and id, not its children's). Every tween counts, those
// still waiting out their delay included.

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Object;
class Tween;

class TweenDriver {
 public:
  TweenDriver() = default;
  ~TweenDriver();
  TweenDriver(const TweenDriver&) = delete;
  TweenDriver& operator=(const TweenDriver&) = delete;
  static TweenDriver& Current();

  // Adds a tween; returns it, for chaining.
  const std::shared_ptr<Tween>& Add(const std::shared_ptr<Tween>& tween);
  // Kills every active tween of the target (of a game object: of its
  // transform too); returns how many.
  int Kill(const Object* target, bool complete = false);
  int KillById(int64_t id, bool complete = false);
  int KillAll(bool complete = false);
  void PauseAll();
  void PlayAll();
  // The active tweens of a target (all with null).
  std::vector<std::shared_ptr<Tween>> ActiveTweens(const Object* target = nullptr) const;
  size_t activeCount() const;

  // Advances every tween by dt (tests; the phase passes each tween its time).
  void Advance(float dt);
  // The tween phase.
  void AdvanceFrame(float scaledDt, float unscaledDt);

 private:
  bool Matches(const Tween& t, const Object* target) const;
  void Compact();
  std::vector<std::shared_ptr<Tween>> m_tweens;
  int m_walks = 0;
};

}  // namespace engine
