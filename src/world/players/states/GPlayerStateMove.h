#pragma once
// Move: the battle run loop in a combat field, the booster move loop in
// booster mode (the booster moving), else the world run loop. The move flags
// are not read.

#include "world/players/states/GPlayerStateBase.h"

class GPlayerStateMove : public GPlayerStateBase {
 public:
  void OnBegin(const std::any& customData) override;
};
