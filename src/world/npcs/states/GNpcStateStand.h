#pragma once
// Stand: the world stand loop.

#include "world/npcs/states/GNpcStateBase.h"

class GNpcStateStand : public GNpcStateBase {
 public:
  void OnBegin(const std::any& customData) override;
};
