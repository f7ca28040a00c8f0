#pragma once
// ReactionEnd: asks the monster to stand every frame until it leaves.

#include "world/monsters/states/GMonsterStateBase.h"

class GMonsterStateReactionEnd : public GMonsterStateBase {
 public:
  void Update() override;
};
