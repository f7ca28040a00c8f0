#pragma once
// BoosterEnd: the dismount clip once (the booster sent away in booster
// mode); stands when it has played to its end.

#include "world/players/states/GPlayerStateBase.h"

class GPlayerStateBoosterEnd : public GPlayerStateBase {
 public:
  void OnBegin(const std::any& customData) override;
};
