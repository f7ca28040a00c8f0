#pragma once
// On the light of a window picture's template or scene: when it starts, it
// lets two lights light each object per pixel and keeps its object across
// scene loads.

#include "engine/Component.h"

class GUI3dLight : public engine::Behaviour {
 public:
  static constexpr int kPixelLightCount = 2;
  void Start() override;
};
