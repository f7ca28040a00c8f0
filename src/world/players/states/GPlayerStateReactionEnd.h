#pragma once
// ReactionEnd: asks the player to stand every frame until it leaves.

#include "world/players/states/GPlayerStateBase.h"

class GPlayerStateReactionEnd : public GPlayerStateBase {
 public:
  void Update() override;
};
