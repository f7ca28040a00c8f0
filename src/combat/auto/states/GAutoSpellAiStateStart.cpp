/*
 * Decides when the timer runs out: a heal card, a timed pick or a card at once. The payload gives
 * the next state what it needs, a card for CardChoice or a wait for TimeChoice.
 */
#include "combat/auto/states/GAutoSpellAiStateStart.h"

#include "combat/auto/GAutoSpellAiMgr.h"
#include "core/GUtil_Random.h"

void GAutoSpellAiStateStart::OnBegin(const std::any&) {
  m_Timer.Start(Mgr()->DefaultWaitTime);
  ReportBegin();
}

void GAutoSpellAiStateStart::Update() {
  GAutoSpellAiStateBase::Update();
  if (!m_Timer.IsFinish()) return;
  m_Timer.ReStart();
  GAutoSpellAiMgr* mgr = Mgr();
  if (mgr->GetHpPercent() <= mgr->HealCardHpPercent) {
    if (const std::optional<HandCard> heal = mgr->GetCard(Type_CardCondition::Heal)) {
      ChangeTo(eAutoSpellAiState::CardChoice, ChosenCard{heal->objectId});
      return;
    }
  }
  const float chance = GUtil::Random(0.0f, 1.0f);
  // If CardChoicePercent were 0.3, a draw of 0.45 would go to TimeChoice.
  if (chance >= mgr->CardChoicePercent) {
    ChangeTo(eAutoSpellAiState::TimeChoice, GUtil::Random(mgr->CardWaitTimeMin, mgr->CardWaitTimeMax));
    return;
  }
  std::optional<HandCard> card;
  const CardConditionResult result = mgr->GetCardSelect(mgr->CardChoice_ManaLimit, card);
  // Fail_Mana passes because CardChoice can wait for mana; with no card, the next timer run
  // decides anew.
  if ((result == CardConditionResult::Success || result == CardConditionResult::Fail_Mana) && card)
    ChangeTo(eAutoSpellAiState::CardChoice, ChosenCard{card->objectId});
}
