#pragma once
// A player model made outside the object manager and held in its move state
// (on its booster when it rides one).

#include "world/players/GPlayer.h"

class GFieldMovePlayer : public GPlayer {
 public:
  bool IsFieldMovePlayer() const override { return true; }
  void ForceMoveState();
};
