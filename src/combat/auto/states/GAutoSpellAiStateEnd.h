#pragma once
// After a use (and after the AI is switched off): back to deciding once the
// cards are enabled again.

#include "combat/auto/states/GAutoSpellAiStateBase.h"

class GAutoSpellAiStateEnd : public GAutoSpellAiStateBase {
 public:
  void Update() override;
};
