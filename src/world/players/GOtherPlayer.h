#pragma once
// Another player in the field, pooled by job (GOtherPlayerPool).

#include "world/players/GPlayer.h"

class GOtherPlayer : public GPlayer {
 public:
  bool IsOtherPlayer() const override { return true; }
};
