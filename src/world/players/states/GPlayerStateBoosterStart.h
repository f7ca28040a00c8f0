#pragma once
// BoosterStart: the mount clip once (the booster called up in booster
// mode); stands when it has played to its end.

#include "world/players/states/GPlayerStateBase.h"

class GPlayerStateBoosterStart : public GPlayerStateBase {
 public:
  void OnBegin(const std::any& customData) override;
};
