#pragma once
// Not running: the auto-play window closes.

#include "combat/auto/states/GGAutoPlayStateBase.h"

class GGAutoPlayStateNone : public GGAutoPlayStateBase {
 public:
  void OnBegin(const std::any& customData) override;
};
