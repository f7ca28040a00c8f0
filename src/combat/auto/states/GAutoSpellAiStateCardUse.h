#pragma once
// Plays the card through the hand (when it may be used automatically) and
// moves on to End at its first step.

#include <cstdint>

#include "combat/auto/states/GAutoSpellAiStateBase.h"

class GAutoSpellAiStateCardUse : public GAutoSpellAiStateBase {
 public:
  void OnBegin(const std::any& customData) override;
  void Update() override;

  // The card's object id (0: none).
  int32_t m_TargetCard = 0;
};
