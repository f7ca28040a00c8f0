#pragma once
// Waits until the hand holds a card.

#include "combat/auto/states/GAutoSpellAiStateBase.h"

class GAutoSpellAiStateNone : public GAutoSpellAiStateBase {
 public:
  void Update() override;
};
