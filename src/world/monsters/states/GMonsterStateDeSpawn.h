#pragma once
// Despawn: the shadow hidden; the object manager gives the monster back to
// its pool when the server removes it.

#include "world/monsters/states/GMonsterStateBase.h"

class GMonsterStateDeSpawn : public GMonsterStateBase {
 public:
  void OnBegin(const std::any& customData) override;
  bool CanAnimationPause() const override { return false; }
};
