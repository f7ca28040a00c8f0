#pragma once
// Developer component: sets the screen to its size, full screen, when it starts.

#include "engine/Component.h"

class TestScreenResolution : public engine::Behaviour {
 public:
  int width = 1280;
  int height = 720;

  void Start() override;
  void Update() override {}
};
