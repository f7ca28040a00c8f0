#pragma once
// Hit: the hit clip once, restarted by a hit during a hit; stands when it
// has played to its end.

#include "world/monsters/states/GMonsterStateBase.h"

class GMonsterStateHit : public GMonsterStateBase {
 public:
  void OnBegin(const std::any& customData) override;
};
