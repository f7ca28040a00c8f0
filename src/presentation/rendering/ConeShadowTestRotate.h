#pragma once
// A test component: spins its object about its own vertical axis.

#include "engine/Component.h"

class ConeShadowTestRotate : public engine::Behaviour {
 public:
  float rotationSpeed = 1;  // degrees per second
  void Update() override;
};
