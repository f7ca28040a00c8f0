/*
 * Deals the offered cards into the row, sends the player's pick and clears the row again.
 * RecvState starts PulloutCardChase, whose landings fill the row and finally unlock it for touch.
 * OnCardSelectUp sends the pick and keeps it in m_UseCard until RecvSelectOne compares it with the
 * answer. CancelCard then turns each card left, and the callbacks move it to the pile and out of
 * the row. The landing that finds the row empty, of the chosen card or of a returned one, changes
 * to Hands.
 */
#include "ui/cards/hand/states/GCardStateChase.h"

#include "engine/Transform.h"
#include "net/GTCPSender.h"
#include "ui/cards/hand/GUICard.h"
#include "ui/cards/hand/GUICardChase.h"
#include "ui/cards/hand/GUICardCoroutine.h"
#include "ui/cards/hand/GUICardHands.h"
#include "ui/cards/hand/GUICardMgr.h"

void GCardStateChase::OnBegin(engine::Component* owner, const CardStateArg& /*arg*/) {
  m_Owner.Reset(dynamic_cast<GUICardChase*>(owner));
  GUICardMgr* mgr = GUICardMgr::Get();
  // The hand takes no touches while the chase runs; OnEnd switches its colliders on again.
  if (GUICardHands* hands = mgr->GetCardHands()) hands->SetHandsBoxCollier(false);
  mgr->OnResetCard();
}

void GCardStateChase::OnEnd() {
  if (GUICardHands* hands = GUICardMgr::Get()->GetCardHands()) hands->SetHandsBoxCollier(true);
}

void GCardStateChase::RecvState(const CardStateRecord& data) {
  const NDCardChaseShow* show = RecordOf<NDCardChaseShow>(data, "Chase");
  if (!show) return;
  if (show->Cards.empty()) {
    GUICardMgr::Get()->ChangeHands();
    return;
  }
  m_PulloutCoroutine = GUICardMgr::RunRoutine(PulloutCardChase(*show));
}

engine::Routine GCardStateChase::PulloutCardChase(NDCardChaseShow recv) {
  co_await engine::WaitForSeconds{0.5f};
  GUICardMgr* mgr = GUICardMgr::Get();
  // Ends early when the pile runs out, so the card fetched below exists. No card then carries the
  // last callback, and ChaseCardPullOutComplate unlocks the row instead.
  for (size_t i = 0; i < recv.Cards.size() && mgr->CardDeckCount() > 0; ++i) {
    GUICardMgr::PlayUISound("SO_Ui_Card_Draw_Deck_01");
    GUICard* card = mgr->GetDeckCardFirst();
    card->SetCardInfo(recv.Cards[i], mgr->MpModifiers);
    card->SetCardActive(true);
    const bool last = i + 1 == recv.Cards.size();
    card->MoveStart(PathOf(m_Owner ? m_Owner->m_ChaseNode : engine::Ref<GUICardNode>()),
                    last ? Done(&GCardStateChase::ChaseCardComplate)
                         : Done(&GCardStateChase::ChaseCardPullOutComplate));
    mgr->RemoveDeckCard(card);
    co_await engine::WaitForSeconds{0.5f};
  }
}

void GCardStateChase::OnCardSelectStart(GUICard* card) {
  if (!m_Owner) return;
  m_Owner->OnCardSelectStart(card);
  m_UseCard.Reset(card);
  m_Owner->SetDepthShorting();
}

void GCardStateChase::OnCardSelectUp(GUICard* card) {
  // When the owner returns false nothing is sent and m_UseCard stays as it was.
  if (!m_Owner || !m_Owner->OnCardSelectUp(card)) return;
  m_UseCard.Reset(card);
  m_Owner->SetDepthShorting();
  NDCardChaseSelect select;
  select.CardId = card->CardID;
  GTCPSender::CardChaseTakeOne(select);
}

void GCardStateChase::RecvSelectOne(uint32_t cardID) {
  if (!m_Owner) return;
  if (m_UseCard && m_UseCard->CardID == cardID) {
    m_Owner->CardSorting();
    // Has to leave the row before CancelCard copies it, or the chosen card would be returned to
    // the pile with the others.
    m_Owner->RemoveChaseCard(m_UseCard.Get());
    m_UseCard->MoveStart(PathOf(m_Owner->m_ChaseSelectNode), Done(&GCardStateChase::OnSelectChaseComplate));
    m_UseCard.Reset();
    return;
  }
  // Another card (or none) was given: the picked one stays in the row and
  // goes back to the pile with the others, and is forgotten, so that a later
  // answer naming its id cannot fly it.
  m_Owner->CardSorting();
  m_UseCard.Reset();
  GUICardMgr::RunRoutine(CancelCard());
}

void GCardStateChase::OnSelectChaseComplate(GUICard* card) {
  GUICardMgr* mgr = GUICardMgr::Get();
  if (GUICardHands* hands = mgr->GetCardHands()) {
    hands->AddCard(card);
    hands->UpdateValidCard();
  }
  if (m_Owner) {
    m_Owner->CardSorting();
    // Needed for a chase with a single offer: the row is already empty, so CancelCard returns
    // nothing and OnChaseCancelComplate does not get to change the state.
    if (m_Owner->m_ChaseCardList.empty()) mgr->ChangeHands();
  }
  m_CancelCardCoroutine = GUICardMgr::RunRoutine(CancelCard());
}

engine::Routine GCardStateChase::CancelCard() {
  // Each turn lasts 0.3 s and the next begins 0.3 s later, so the cards turn one after another: a
  // row of three starts at about 0.3, 0.6 and 0.9 s.
  co_await engine::WaitForSeconds{0.3f};
  // A copy: the cards leave the row as they reach the pile, and none is passed over.
  const std::vector<engine::Ref<GUICard>> row = m_Owner ? m_Owner->m_ChaseCardList : std::vector<engine::Ref<GUICard>>{};
  for (const engine::Ref<GUICard>& card : row) {
    if (!card) continue;
    engine::Vector3 angles = card->transform()->eulerAngles();
    angles.y += 180.0f;
    card->Rotate(angles, 0.3f, Done(&GCardStateChase::OnRotationComplate));
    co_await engine::WaitForSeconds{0.3f};
  }
  co_await engine::NextFrame{};
}

void GCardStateChase::OnRotationComplate(GUICard* card) {
  card->Move(PathOf(m_Owner ? m_Owner->m_ChaseCancelNode : engine::Ref<GUICardNode>()),
             Done(&GCardStateChase::OnChaseCancelComplate));
}

void GCardStateChase::OnChaseCancelComplate(GUICard* card) {
  GUICardMgr* mgr = GUICardMgr::Get();
  card->SetBoxCollier(false);
  mgr->AddDeckCard(card);
  if (!m_Owner) return;
  // Removed only on reaching the pile, so the empty test below holds for the last arrival and not
  // while others are still flying.
  m_Owner->RemoveChaseCard(card);
  if (m_Owner->m_ChaseCardList.empty()) mgr->ChangeHands();
}

void GCardStateChase::ChaseCardComplate(GUICard* card) {
  if (!m_Owner) return;
  m_Owner->AddChaseCard(card);
  m_Owner->SetChaseBoxCollier(true);
}

void GCardStateChase::ChaseCardPullOutComplate(GUICard* card) {
  if (!m_Owner) return;
  m_Owner->AddChaseCard(card);
  // Cards leave the pile count at take-off, so zero here means that no further card will start.
  if (GUICardMgr::Get()->CardDeckCount() == 0) m_Owner->SetChaseBoxCollier(true);
}

void GCardStateChase::Destory() {
  GUICardCoroutine* runner = GUICardCoroutine::Get();
  runner->Stop(m_PulloutCoroutine);
  runner->Stop(m_CancelCardCoroutine);
}
