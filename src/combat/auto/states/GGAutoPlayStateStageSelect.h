#pragma once
// The stage entry has been sent: the window counts down to the entry.

#include "combat/auto/states/GGAutoPlayStateBase.h"

class GGAutoPlayStateStageSelect : public GGAutoPlayStateBase {
 public:
  void OnBegin(const std::any& customData) override;
};
