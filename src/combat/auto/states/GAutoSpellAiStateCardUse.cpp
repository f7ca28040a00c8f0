/*
 * Plays the chosen card once on entry; Update then leaves for End whether or not a card was
 * played.
 */
#include "combat/auto/states/GAutoSpellAiStateCardUse.h"

#include "cards/hand/GHandWindows.h"
#include "combat/auto/GAutoSpellAiMgr.h"

void GAutoSpellAiStateCardUse::OnBegin(const std::any& customData) {
  m_TargetCard = CardOf(customData);
  ReportBegin();
  // The payload holds only an id, so the card's current data is fetched here.
  const std::optional<HandCard> card = Mgr()->FindCard(m_TargetCard);
  if (!card || !card->autoValid) return;
  GHandWindows::Get().UseCard(m_TargetCard);
}

void GAutoSpellAiStateCardUse::Update() {
  GAutoSpellAiStateBase::Update();
  ChangeTo(eAutoSpellAiState::End);
}
