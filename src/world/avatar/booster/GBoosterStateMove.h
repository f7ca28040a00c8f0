#pragma once
// Move: the move loop with the moving effects and sounds.

#include "world/avatar/booster/GBoosterStateBase.h"

class GBoosterStateMove : public GBoosterStateBase {
 public:
  void OnBegin(const std::any& customData) override;
};
