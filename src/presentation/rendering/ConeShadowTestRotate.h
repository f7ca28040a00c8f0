#pragma once
// A test component: spins its object about its own vertical axis.

#include <boost/describe/class.hpp>

#include "engine/Component.h"

class ConeShadowTestRotate : public engine::Behaviour {
 public:
  float rotationSpeed = 1;  // degrees per second
  BOOST_DESCRIBE_CLASS(ConeShadowTestRotate, (), (rotationSpeed), (), ())

  void Update() override;
};
