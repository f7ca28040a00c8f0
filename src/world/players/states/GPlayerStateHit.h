#pragma once
// Hit: the hit clip once, restarted by a hit during a hit; stands when it has
// played to its end.

#include "world/players/states/GPlayerStateBase.h"

class GPlayerStateHit : public GPlayerStateBase {
 public:
  void OnBegin(const std::any& customData) override;
};
