/*
 * Runs a chase that picks a card by itself when the player does not. The landing of the last
 * offered card starts AutoSelect; a valid tap before it fires goes through the base class and
 * stops the timer. m_CardChase is set by the automatic pick, blocks later taps, and is cleared in
 * OnBegin.
 */
#include "ui/cards/hand/states/GCardStateAutoChase.h"

#include "engine/Random.h"
#include "ui/cards/hand/GUICardChase.h"
#include "ui/cards/hand/GUICardCoroutine.h"
#include "ui/cards/hand/GUICardMgr.h"

void GCardStateAutoChase::OnBegin(engine::Component* owner, const CardStateArg& arg) {
  m_CardChase = false;
  GUICardMgr::Get()->OnResetCard();
  GCardStateChase::OnBegin(owner, arg);
}

void GCardStateAutoChase::OnCardSelectStart(GUICard* card) {
  if (m_Owner && m_Owner->isValidCard(card)) GCardStateChase::OnCardSelectStart(card);
}

void GCardStateAutoChase::OnCardSelectUp(GUICard* card) {
  if (!m_Owner || !m_Owner->isValidCard(card) || m_CardChase) return;
  GCardStateChase::OnCardSelectUp(card);
  GUICardCoroutine::Get()->Stop(m_AutoSelectCoroutine);
  m_AutoSelectCoroutine = engine::Coroutine();
}

void GCardStateAutoChase::ChaseCardComplate(GUICard* card) {
  GCardStateChase::ChaseCardComplate(card);
  m_AutoSelectCoroutine = GUICardMgr::RunRoutine(AutoSelect());
}

engine::Routine GCardStateAutoChase::AutoSelect() {
  co_await engine::WaitForSeconds{1.0f};
  if (!m_Owner || m_Owner->m_ChaseCardList.empty()) co_return;
  m_CardChase = true;
  const int index = engine::Random::Range(0, static_cast<int>(m_Owner->m_ChaseCardList.size()));
  // Calls the base version directly, because this class's own override returns at once when
  // m_CardChase is set.
  GCardStateChase::OnCardSelectUp(m_Owner->m_ChaseCardList[static_cast<size_t>(index)].Get());
}

void GCardStateAutoChase::Destory() {
  GCardStateChase::Destory();
  if (m_AutoSelectCoroutine) GUICardCoroutine::Get()->Stop(m_AutoSelectCoroutine);
}
