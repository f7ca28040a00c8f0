#pragma once
// Move: the run loop, or the strafe loop of the side the move flags name,
// slowed for larger monsters (1 / the row's Scale).

#include "world/monsters/states/GMonsterStateBase.h"

class GMonsterStateMove : public GMonsterStateBase {
 public:
  void OnBegin(const std::any& customData) override;
};
