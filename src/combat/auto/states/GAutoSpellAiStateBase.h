#pragma once
// The base of the auto spell AI's states: the manager that owns the machine,
// and the card a change carries (by its object's id).

#include <cstdint>

#include "combat/auto/eAutoSpellAiState.h"
#include "core/GStateBase.h"

class GAutoSpellAiMgr;

class GAutoSpellAiStateBase : public GStateBase<eAutoSpellAiState> {
 public:
  // The payload of a change into CardChoice or CardUse: the hand's card.
  struct ChosenCard {
    int32_t objectId = 0;
  };

 protected:
  GAutoSpellAiMgr* Mgr() const;
  void ChangeTo(eAutoSpellAiState state, std::any data = {});
  // The card a change carries (0 for a payload of another kind).
  static int32_t CardOf(const std::any& data);
};
