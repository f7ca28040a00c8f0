/*
 * Draws a received list of cards from the pile into the hand. RecvState starts PulloutFullHand,
 * which gives each id to the pile's first card and sends it off. The landing callbacks add the
 * card to the hand, and the last one also changes to Hands. The routine makes that change itself
 * only when no card was given the last callback.
 */
#include "ui/cards/hand/states/GCardStateFullHand.h"

#include "ui/cards/hand/GUICard.h"
#include "ui/cards/hand/GUICardCoroutine.h"
#include "ui/cards/hand/GUICardDeck.h"
#include "ui/cards/hand/GUICardHands.h"
#include "ui/cards/hand/GUICardMgr.h"

void GCardStateFullHand::OnBegin(engine::Component* owner, const CardStateArg& /*arg*/) {
  m_Owner.Reset(dynamic_cast<GUICardDeck*>(owner));
  GUICardMgr::Get()->OnResetCard();
}

void GCardStateFullHand::RecvState(const CardStateRecord& data) {
  const NDCardFullHand* recv = RecordOf<NDCardFullHand>(data, "FullHand");
  if (!recv) return;
  m_PulloutFullHandCoroutine = GUICardMgr::RunRoutine(PulloutFullHand(*recv));
}

engine::Routine GCardStateFullHand::PulloutFullHand(NDCardFullHand recv) {
  GUICardMgr* mgr = GUICardMgr::Get();
  size_t i = 0;
  // Testing the count first means that the card fetched below exists.
  for (; i < recv.Cards.size() && mgr->CardDeckCount() > 0; ++i) {
    GUICardMgr::PlayUISound("SO_Ui_Card_Draw_Deck_01");
    GUICard* card = mgr->GetDeckCardFirst();
    card->SetCardInfo(recv.Cards[i], mgr->MpModifiers);
    card->SetCardActive(true);
    const bool last = i + 1 == recv.Cards.size();
    card->MoveStart(PathOf(m_Owner ? m_Owner->m_PulloutNode : engine::Ref<GUICardNode>()),
                    last ? Done(&GCardStateFullHand::FullHandComplate)
                         : Done(&GCardStateFullHand::DeckoutComplate));
    mgr->RemoveDeckCard(card);
    co_await engine::WaitForSeconds{0.5f};
  }
  // With five ids and three cards in the pile, i stops at 3, so FullHandComplate was not passed to
  // any card.
  if (recv.Cards.empty() || i < recv.Cards.size()) {
    // The last card never comes: back to rest with the shuffle button.
    mgr->ChangeHands();
    if (GUICardDeck* deck = mgr->GetCardDeck()) deck->OnSuffleButtonActive(true);
  }
  co_await engine::NextFrame{};
}

void GCardStateFullHand::DeckoutComplate(GUICard* card) {
  if (GUICardHands* hands = GUICardMgr::Get()->GetCardHands()) hands->AddCard(card);
}

void GCardStateFullHand::FullHandComplate(GUICard* card) {
  DeckoutComplate(card);
  GUICardMgr::Get()->ChangeHands();
}

void GCardStateFullHand::Destory() { GUICardCoroutine::Get()->Stop(m_PulloutFullHandCoroutine); }
