#pragma once
// Spins its object by RotationOffset degrees per second about each axis.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/Math.h"

class MeshRotater : public engine::Behaviour {
 public:
  engine::Vector3 RotationOffset;
  BOOST_DESCRIBE_CLASS(MeshRotater, (), (RotationOffset), (), ())

  void Update() override;
};
