#include "combat/auto/states/GAutoSpellAiStateNone.h"

#include "ui/cards/hand/GUICardHands.h"
#include "ui/cards/hand/GUICardMgr.h"

void GAutoSpellAiStateNone::Update() {
  GAutoSpellAiStateBase::Update();
  GUICardMgr* cards = GUICardMgr::Get();
  GUICardHands* hands = cards ? cards->GetCardHands() : nullptr;
  if (hands && !hands->GetHands().empty()) ChangeTo(eAutoSpellAiState::Start);
}
