#pragma once
// Bobs its object up and down between its start height and Height above it,
// at Speed units per second.

#include <boost/describe/class.hpp>

#include "engine/Component.h"

class MeshShaker : public engine::Behaviour {
 public:
  float Height = 0;
  float Speed = 0;
  BOOST_DESCRIBE_CLASS(MeshShaker, (), (Height, Speed), (), ())

  float InitPosY = 0;
  bool Increase = true;

  void Start() override;
  void Update() override;
};
