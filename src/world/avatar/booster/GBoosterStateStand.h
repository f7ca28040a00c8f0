#pragma once
// Stand: the stand loop with the looping effects and sounds.

#include "world/avatar/booster/GBoosterStateBase.h"

class GBoosterStateStand : public GBoosterStateBase {
 public:
  void OnBegin(const std::any& customData) override;
};
