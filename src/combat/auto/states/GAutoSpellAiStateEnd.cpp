#include "combat/auto/states/GAutoSpellAiStateEnd.h"

#include "ui/cards/hand/GUICardMgr.h"

void GAutoSpellAiStateEnd::Update() {
  GAutoSpellAiStateBase::Update();
  GUICardMgr* cards = GUICardMgr::Get();
  if (cards && !cards->IsDisableCards()) ChangeTo(eAutoSpellAiState::Start);
}
