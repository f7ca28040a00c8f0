#include "combat/auto/states/GAutoSpellAiStateBase.h"

#include "ui/cards/hand/GUICard.h"
#include "combat/auto/GAutoSpellAiMgr.h"

GAutoSpellAiMgr* GAutoSpellAiStateBase::Mgr() const {
  return GetStateCtrl() ? GetStateCtrl()->GetOwner<GAutoSpellAiMgr>() : nullptr;
}

void GAutoSpellAiStateBase::ChangeTo(eAutoSpellAiState state, std::any data) {
  if (GetStateCtrl()) GetStateCtrl()->Change(state, std::move(data));
}

engine::Ref<GUICard> GAutoSpellAiStateBase::CardOf(const std::any& data) {
  if (const auto* card = std::any_cast<engine::Ref<GUICard>>(&data)) return *card;
  return {};
}
