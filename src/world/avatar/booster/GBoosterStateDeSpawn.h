#pragma once
// DeSpawn: the end clip once with the end effects and sounds.

#include "world/avatar/booster/GBoosterStateBase.h"

class GBoosterStateDeSpawn : public GBoosterStateBase {
 public:
  void OnBegin(const std::any& customData) override;
};
