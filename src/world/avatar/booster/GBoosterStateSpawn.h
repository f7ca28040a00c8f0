#pragma once
// Spawn: the start clip once with the start effects and sounds; stands when
// the clip has played to its end.

#include "world/avatar/booster/GBoosterStateBase.h"

class GBoosterStateSpawn : public GBoosterStateBase {
 public:
  void OnBegin(const std::any& customData) override;
};
