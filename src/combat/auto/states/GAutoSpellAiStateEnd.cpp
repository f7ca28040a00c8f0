/*
 * Asks the hand at each update and stays here while its cards are disabled.
 */
#include "combat/auto/states/GAutoSpellAiStateEnd.h"

#include "cards/hand/GHandWindows.h"

void GAutoSpellAiStateEnd::Update() {
  GAutoSpellAiStateBase::Update();
  if (!GHandWindows::Get().IsDisableCards()) ChangeTo(eAutoSpellAiState::Start);
}
