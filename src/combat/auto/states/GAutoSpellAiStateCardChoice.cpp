/*
 * Holds one chosen card and checks it whenever the timer runs out, then moves on to CardUse, keeps
 * waiting, or returns to Start for a new decision.
 */
#include "combat/auto/states/GAutoSpellAiStateCardChoice.h"

#include "combat/auto/GAutoSpellAiMgr.h"

void GAutoSpellAiStateCardChoice::OnBegin(const std::any& customData) {
  m_TargetCard = CardOf(customData);
  const float wait = Mgr()->DefaultWaitTime;
  m_Timer.Start(wait, wait);
  ReportBegin();
}

void GAutoSpellAiStateCardChoice::Update() {
  GAutoSpellAiStateBase::Update();
  if (!m_Timer.IsFinish()) return;
  GAutoSpellAiMgr* mgr = Mgr();
  // Restarted before the check, so the waiting branch below only has to return.
  m_Timer.Start(mgr->DefaultWaitTime);
  const std::optional<HandCard> card = mgr->FindCard(m_TargetCard);
  // The card may have left the hand since it was chosen.
  if (!card) {
    ChangeTo(eAutoSpellAiState::Start);
    return;
  }
  const CardConditionResult result = mgr->CardConditionCheck(*card, 0);
  if (result == CardConditionResult::Success) {
    ChangeTo(eAutoSpellAiState::CardUse, ChosenCard{m_TargetCard});
    return;
  }
  // Short by 1 to 3 mana: wait for it (a mana failure implies the card's row).
  if (result == CardConditionResult::Fail_Mana && mgr->GetCurrentMana() - card->consumeMp >= mgr->CardChoice_ManaLimit)
    return;
  ChangeTo(eAutoSpellAiState::Start);
}
