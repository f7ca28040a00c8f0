#pragma once
// Hides its object's renderer when the game camera renders in high dynamic range (once, at start).

#include "engine/Component.h"

class RenderToggleForHDR : public engine::Behaviour {
 public:
  void Start() override;
};
