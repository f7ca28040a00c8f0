#pragma once
// One decision a second: a heal card at low hit points, else a random card
// at once (by chance) or a timed pick after a random wait.

#include "combat/auto/states/GAutoSpellAiStateBase.h"
#include "core/GTimer.h"

class GAutoSpellAiStateStart : public GAutoSpellAiStateBase {
 public:
  void OnBegin(const std::any& customData) override;
  void Update() override;

  GTimer m_Timer;
};
