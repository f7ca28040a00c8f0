/*
 * Polls the hand at each update and starts deciding once it has cards.
 */
#include "combat/auto/states/GAutoSpellAiStateNone.h"

#include "cards/hand/GHandWindows.h"

void GAutoSpellAiStateNone::Update() {
  GAutoSpellAiStateBase::Update();
  const auto hands = GHandWindows::Get().HandCards();
  // No list and an empty list both mean waiting.
  if (hands && !hands->empty()) ChangeTo(eAutoSpellAiState::Start);
}
