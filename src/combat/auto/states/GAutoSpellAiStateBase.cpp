/*
 * Links the states to their manager and machine and unpacks the card id from a change's payload.
 */
#include "combat/auto/states/GAutoSpellAiStateBase.h"

#include "combat/auto/GAutoSpellAiMgr.h"

GAutoSpellAiMgr* GAutoSpellAiStateBase::Mgr() const {
  return GetStateCtrl() ? GetStateCtrl()->GetOwner<GAutoSpellAiMgr>() : nullptr;
}

void GAutoSpellAiStateBase::ChangeTo(eAutoSpellAiState state, std::any data) {
  if (GetStateCtrl()) GetStateCtrl()->Change(state, std::move(data));
}

int32_t GAutoSpellAiStateBase::CardOf(const std::any& data) {
  // any_cast on a pointer gives null for another type instead of throwing.
  if (const auto* card = std::any_cast<ChosenCard>(&data)) return card->objectId;
  return 0;
}
