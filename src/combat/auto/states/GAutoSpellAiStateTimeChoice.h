#pragma once
// A timed pick: after the drawn wait, up to five random cards a second apart
// with no mana missing; then a full-hand, heal or random card regardless.

#include <cstdint>

#include "combat/auto/states/GAutoSpellAiStateBase.h"
#include "core/GTimer.h"

class GAutoSpellAiStateTimeChoice : public GAutoSpellAiStateBase {
 public:
  void OnBegin(const std::any& customData) override;
  void Update() override;

  GTimer m_WaitTimer;
  int32_t m_CurrentRetryCount = 0;
};
