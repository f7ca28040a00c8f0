#pragma once
// Spawn: the shadow shown; the battle spawn clip in a combat field, else the
// booster's start clip (with the booster called up) in booster mode or the
// world spawn clip; stands when the clip has played to its end, or on the next
// step when it did not start.

#include "world/players/states/GPlayerStateBase.h"

class GPlayerStateSpawn : public GPlayerStateBase {
 public:
  void OnBegin(const std::any& customData) override;
  void Update() override;

 private:
  bool m_IsChangeStand = false;
};
