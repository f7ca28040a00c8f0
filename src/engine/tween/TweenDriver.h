#pragma once
// The engine's tween driver: the active tweens, advanced in the tween phase of
// every frame (see Tween.h for the timing). One driver per engine (a service
// state); tweens added during the phase start advancing in the next frame.

#include <memory>
#include <vector>

namespace engine {

class Object;
class Tween;

class TweenDriver {
 public:
  static TweenDriver& Current();

  // Adds a tween; returns it, for chaining.
  const std::shared_ptr<Tween>& Add(const std::shared_ptr<Tween>& tween);
  // Kills every active tween of the target; returns how many.
  int Kill(const Object* target, bool complete = false);
  int KillAll(bool complete = false);
  // The active tweens of a target (all with null).
  std::vector<std::shared_ptr<Tween>> ActiveTweens(const Object* target = nullptr) const;
  size_t activeCount() const;

  // The tween phase: advances every active tween by dt.
  void Advance(float dt);

 private:
  std::vector<std::shared_ptr<Tween>> m_tweens;
};

}  // namespace engine
