#pragma once
// A stage is being played: the window shows the run over the battle.

#include "combat/auto/states/GGAutoPlayStateBase.h"

class GGAutoPlayStateStagePlay : public GGAutoPlayStateBase {
 public:
  void OnBegin(const std::any& customData) override;
};
