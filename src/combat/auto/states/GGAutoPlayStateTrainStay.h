#pragma once
// The training loop's wait in the open field: ends the run when five
// trainings are won or (until empty) the VP does not cover the selected
// training field, else counts down 5 s to the training's start.

#include "combat/auto/states/GGAutoPlayStateBase.h"
#include "core/GTimer.h"

class GGAutoPlayStateTrainStay : public GGAutoPlayStateBase {
 public:
  void OnBegin(const std::any& customData) override;
  void OnEnd() override;
  void Update() override;

  GTimer m_Timer;
  GTimer m_SubTimer;
  bool m_IsEnd = false;
};
