#pragma once
// The auto spell AI's machine: six states, every change allowed; each
// accepted change is written to the spell log. Owned by GAutoSpellAiMgr.

#include "combat/auto/eAutoSpellAiState.h"
#include "core/GStateCtrl.h"

class GAutoSpellAiStateCtrl : public GStateCtrl<eAutoSpellAiState> {
 public:
  bool Init(GStateOwner owner) override;
  bool Change(eAutoSpellAiState key, std::any customData = {}, std::function<void()> onChangeStateFinish = {}) override;
};
