#pragma once
// A particle-size factor ("_ParticleScale") for every particle renderer of the
// effect, written when the effect is enabled; a factor of 1 touches nothing.

#include "engine/Component.h"

class GEffectScaleControl : public engine::Behaviour {
 public:
  float particleScale = 1;
  void OnEnable() override;
};
