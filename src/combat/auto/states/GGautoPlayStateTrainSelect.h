#pragma once
// The training window starts its selected training battle; without the
// window the run stops.

#include "combat/auto/states/GGAutoPlayStateBase.h"

class GGautoPlayStateTrainSelect : public GGAutoPlayStateBase {
 public:
  void OnBegin(const std::any& customData) override;
};
