#pragma once
// Keeps its object facing the scene's main camera, without roll.

#include "engine/Component.h"

class MeshBillboard : public engine::Behaviour {
 public:
  void Update() override;
};
