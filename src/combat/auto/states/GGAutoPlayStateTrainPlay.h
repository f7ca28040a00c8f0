#pragma once
// A training battle is being played.

#include "combat/auto/states/GGAutoPlayStateBase.h"

class GGAutoPlayStateTrainPlay : public GGAutoPlayStateBase {
 public:
  void OnBegin(const std::any& customData) override;
};
