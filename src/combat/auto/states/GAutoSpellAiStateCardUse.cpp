#include "combat/auto/states/GAutoSpellAiStateCardUse.h"

#include "ui/cards/hand/GUICard.h"
#include "ui/cards/hand/GUICardHands.h"
#include "ui/cards/hand/GUICardMgr.h"

void GAutoSpellAiStateCardUse::OnBegin(const std::any& customData) {
  m_TargetCard = CardOf(customData);
  ReportBegin();
  GUICard* card = m_TargetCard.Get();
  if (!card || !card->IsAutoVaildCard()) return;
  GUICardMgr* cards = GUICardMgr::Get();
  if (GUICardHands* hands = cards ? cards->GetCardHands() : nullptr) hands->OnUseCard(card);
}

void GAutoSpellAiStateCardUse::Update() {
  GAutoSpellAiStateBase::Update();
  ChangeTo(eAutoSpellAiState::End);
}
