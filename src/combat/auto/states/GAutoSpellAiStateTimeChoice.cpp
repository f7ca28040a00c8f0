/*
 * Waits for the time the change carries, then tries cards until one may be played or the tries run
 * out and a fallback card is taken.
 */
#include "combat/auto/states/GAutoSpellAiStateTimeChoice.h"

#include "combat/auto/GAutoSpellAiMgr.h"

void GAutoSpellAiStateTimeChoice::OnBegin(const std::any& customData) {
  // The payload must be exactly a float; an int or double would give the default wait.
  const float* wait = std::any_cast<float>(&customData);
  m_WaitTimer.Start(wait ? *wait : Mgr()->DefaultWaitTime);
  m_CurrentRetryCount = 0;
  ReportBegin();
}

void GAutoSpellAiStateTimeChoice::Update() {
  GAutoSpellAiStateBase::Update();
  if (!m_WaitTimer.IsFinish()) return;
  GAutoSpellAiMgr* mgr = Mgr();
  ++m_CurrentRetryCount;
  std::optional<HandCard> card;
  if (mgr->GetCardSelect(0, card) == CardConditionResult::Success) {
    ChangeTo(eAutoSpellAiState::CardUse, ChosenCard{card->objectId});
    return;
  }
  // With TimeChoiceRetryCount at 5, failed tries one to four start the timer again and a failed
  // fifth falls through to the picks below.
  if (m_CurrentRetryCount < mgr->TimeChoiceRetryCount) {
    m_WaitTimer.Start(mgr->DefaultWaitTime);
    return;
  }
  card = mgr->GetCard(Type_CardCondition::FullHand);
  if (!card) card = mgr->GetCard(Type_CardCondition::Heal);
  if (!card) card = mgr->GetCardByRandom();
  if (card)
    ChangeTo(eAutoSpellAiState::CardUse, ChosenCard{card->objectId});
  else
    ChangeTo(eAutoSpellAiState::None);
}
