#pragma once
// A particle-size factor ("_ParticleScale") for every particle renderer of the
// effect, written when the effect is enabled; a factor of 1 touches nothing.

#include <boost/describe/class.hpp>

#include "engine/Component.h"

class GEffectScaleControl : public engine::Behaviour {
 public:
  float particleScale = 1;
  BOOST_DESCRIBE_CLASS(GEffectScaleControl, (), (particleScale), (), ())

  void OnEnable() override;
};
