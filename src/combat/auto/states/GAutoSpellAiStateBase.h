#pragma once
// The base of the auto spell AI's states: the manager that owns the machine.

#include "combat/auto/eAutoSpellAiState.h"
#include "core/GStateBase.h"
#include "engine/Object.h"

class GAutoSpellAiMgr;
class GUICard;

class GAutoSpellAiStateBase : public GStateBase<eAutoSpellAiState> {
 protected:
  GAutoSpellAiMgr* Mgr() const;
  void ChangeTo(eAutoSpellAiState state, std::any data = {});
  // The card a change carries (none for a payload of another kind).
  static engine::Ref<GUICard> CardOf(const std::any& data);
};
