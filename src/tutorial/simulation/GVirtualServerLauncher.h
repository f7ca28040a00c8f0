#pragma once
// A scene component that switches the simulated server on before its first
// frame, for scenes that run the simulation by themselves.

#include "engine/Behaviour.h"

class GVirtualServerLauncher : public engine::Behaviour {
 public:
  void Start() override;
};
