#pragma once
// DeSpawn: the model fades out as a ghost; 2 s later the ghost ends and the
// NPC goes back to its pool.

#include "core/GTimer.h"
#include "world/npcs/states/GNpcStateBase.h"

class GNpcStateDeSpawn : public GNpcStateBase {
 public:
  static constexpr float kFreeDelay = 2.0f;

  void OnBegin(const std::any& customData) override;
  void Update() override;

 private:
  GTimer m_Timer;
};
