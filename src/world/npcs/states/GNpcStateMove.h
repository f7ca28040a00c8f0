#pragma once
// Move: the walk loop.

#include "world/npcs/states/GNpcStateBase.h"

class GNpcStateMove : public GNpcStateBase {
 public:
  void OnBegin(const std::any& customData) override;
};
