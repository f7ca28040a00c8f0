#pragma once
// Stand: the battle stand loop in a combat field or with no game mode, the
// booster idle loop in booster mode (the booster standing), else the world
// stand loop; goes to Move while the movement reports a move.

#include "world/players/states/GPlayerStateBase.h"

class GPlayerStateStand : public GPlayerStateBase {
 public:
  void OnBegin(const std::any& customData) override;
  void Update() override;
};
