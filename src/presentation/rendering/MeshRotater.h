#pragma once
// Spins its object by RotationOffset degrees per second about each axis.

#include "engine/Component.h"
#include "engine/Math.h"

class MeshRotater : public engine::Behaviour {
 public:
  engine::Vector3 RotationOffset;
  void Update() override;
};
