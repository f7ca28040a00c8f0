#pragma once
// Near the selected group: a second after the arrival, one of its stage-entry
// NPCs within 10 units is drawn and walked to; its arrival event opens the
// stage entry, which enters automatically. None near: back to the wait.

#include "combat/auto/states/GGAutoPlayStateBase.h"
#include "core/GTimer.h"
#include "engine/Object.h"

class GNpc;

class GGAutoPlayStateFindNpc : public GGAutoPlayStateBase {
 public:
  static constexpr float kSearchRange = 10.0f;

  void OnBegin(const std::any& customData) override;
  void Update() override;
  // Draws the target among the group's stage-entry NPCs near the avatar.
  bool FindNpc();

  engine::Ref<GNpc> m_TargetNpc;
  GTimer m_Timer;
};
