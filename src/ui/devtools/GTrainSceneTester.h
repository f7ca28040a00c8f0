#pragma once
// A developer test (built with the developer tools only): shows the training
// room's 3D view and steps through its rooms with the arrow keys (left one
// back, right one on).

#include "engine/Component.h"
#include "engine/Object.h"

class GTrainSceneTester : public engine::Behaviour {
 public:
  // The 3D set whose room view (GTrainModeRenderInfo) is stepped, or none.
  engine::Ref<engine::GameObject> m_Info;

  void Start() override;
  void Update() override;
};
