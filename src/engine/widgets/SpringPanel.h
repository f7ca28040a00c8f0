#pragma once
// Moves a panel's object toward a target local position, closing the fraction
// 1 - e^(-strength x dt) of the remaining way each frame (real time), and moves
// the clip offset the other way so that the clip region stays put. It stops
// (disables itself and calls onFinished) within 0.1 units of the target, which
// it then takes exactly.

#include <boost/describe/class.hpp>

#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class GameObject;

class SpringPanel : public Behaviour {
 public:
  Vector3 target;
  float strength = 10.0f;
  BOOST_DESCRIBE_CLASS(SpringPanel, (), (target, strength), (), ())

  std::function<void()> onFinished;

  // Starts (or redirects) the spring on the object, adding one when missing.
  static SpringPanel* Begin(GameObject* go, const Vector3& position, float strength);
  // One step of `dt` seconds.
  void Advance(float dt);

  void Update() override;
};

}  // namespace engine
