#pragma once
// A chosen card, checked every second from 2 s on: played when it may be,
// waited for while only 1 to 3 mana are missing, dropped otherwise.

#include <cstdint>

#include "combat/auto/states/GAutoSpellAiStateBase.h"
#include "core/GTimer.h"

class GAutoSpellAiStateCardChoice : public GAutoSpellAiStateBase {
 public:
  void OnBegin(const std::any& customData) override;
  void Update() override;

  // The chosen card's object id (0: none).
  int32_t m_TargetCard = 0;
  GTimer m_Timer;
};
