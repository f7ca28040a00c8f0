#pragma once
// DeSpawn: the shadow hidden; only a new Spawn (or the result states) follows.

#include "world/players/states/GPlayerStateBase.h"

class GPlayerStateDeSpawn : public GPlayerStateBase {
 public:
  void OnBegin(const std::any& customData) override;
  bool CanAnimationPause() const override { return false; }
};
