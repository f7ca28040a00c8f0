#pragma once
// A slow random sway of a camera: every frame its local rotation is its
// starting rotation turned by smooth noise within a range of degrees per axis.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/Math.h"

class TrainCameraShake : public engine::Behaviour {
 public:
  float rotationShakeSpeed = 0.1f;
  engine::Vector3 rotationShakeRange{4, 4, 4};  // degrees
  BOOST_DESCRIBE_CLASS(TrainCameraShake, (), (rotationShakeSpeed, rotationShakeRange), (), ())

  engine::Quaternion initialRotation;
  engine::Quaternion rotationQuat;

  void Start() override;
  void Update() override;
};
