#pragma once
// Turns a circle shadow to the yaw the scene's environment gives, after every
// frame's updates, keeping its own tilt and roll.

#include "engine/Component.h"
#include "engine/Math.h"

class CircleShadowLookAt : public engine::Behaviour {
 public:
  engine::Vector3 angle;
  void LateUpdate() override;
};
