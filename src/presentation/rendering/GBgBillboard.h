#pragma once
// A flat background object turned to face the game camera: every frame while
// no game mode runs, and once in a game mode, on the first frame on which the
// camera is not changing mode.

#include "engine/Component.h"
#include "engine/Math.h"

class GBgBillboard : public engine::Behaviour {
 public:
  engine::Vector3 rotate;  // Euler degrees
  bool m_IsApplyRotateY = false;

  void Start() override;
  void Update() override;
  void UpdateRotateY();
};
