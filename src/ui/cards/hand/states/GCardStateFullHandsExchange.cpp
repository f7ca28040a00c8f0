/*
 * Empties the hand into the pile and passes the same record on to FullHand. FullHandsExchange
 * takes the cards over into m_ExchangeCards and throws them to node 0; the landing of the card at
 * index 0 starts the second flight, to node 1. Its next landing puts them all into the pile and
 * changes the state, with m_Recv keeping the record until then.
 */
#include "ui/cards/hand/states/GCardStateFullHandsExchange.h"

#include "ui/cards/hand/GUICard.h"
#include "ui/cards/hand/GUICardDeck.h"
#include "ui/cards/hand/GUICardFullHandsExchange.h"
#include "ui/cards/hand/GUICardHands.h"
#include "ui/cards/hand/GUICardMgr.h"

namespace {
constexpr float kOutStep = 0.15f;
constexpr float kDeckInDuration = 0.2f;
}  // namespace

void GCardStateFullHandsExchange::OnBegin(engine::Component* owner, const CardStateArg& /*arg*/) {
  m_Owner.Reset(dynamic_cast<GUICardFullHandsExchange*>(owner));
  GUICardMgr::Get()->OnResetCard();
}

void GCardStateFullHandsExchange::RecvState(const CardStateRecord& data) {
  const NDCardFullHand* recv = RecordOf<NDCardFullHand>(data, "FullHandsExchange");
  if (!recv) return;
  m_Recv = *recv;
  FullHandsExchange();
}

void GCardStateFullHandsExchange::FullHandsExchange() {
  m_ExchangeCards.clear();
  if (GUICardHands* hands = GUICardMgr::Get()->GetCardHands()) {
    // Copied before ClearHandsAll; from here m_ExchangeCards keeps track of the cards until they
    // are in the pile.
    m_ExchangeCards = hands->GetHands();
    hands->ClearHandsAll();
  }
  std::vector<CardNode> path = NodeOf(m_Owner ? m_Owner->m_HandsOutNode : engine::Ref<GUICardNode>(), 0);
  if (m_ExchangeCards.empty() || path.empty()) {
    // Nothing to throw out: straight to the draw.
    FullHandsExchangeDeckInComplate(nullptr);
    return;
  }
  float d = path[0].Duration;
  // Index 0 starts last and flies longest, so its landing ends the throw. With a node duration of
  // 0.3 s and three cards, indexes 2, 1 and 0 take 0.45, 0.6 and 0.75 s.
  for (size_t k = m_ExchangeCards.size(); k-- > 0;) {
    d += kOutStep;
    path[0].Duration = d;
    if (GUICard* card = m_ExchangeCards[k].Get())
      card->Move(path, k == 0 ? Done(&GCardStateFullHandsExchange::FullHandsExchangeComplate) : nullptr);
  }
}

void GCardStateFullHandsExchange::FullHandsExchangeComplate(GUICard* /*card*/) { FullHandsExchangeDeckIn(); }

void GCardStateFullHandsExchange::FullHandsExchangeDeckIn() {
  std::vector<CardNode> path = NodeOf(m_Owner ? m_Owner->m_HandsOutNode : engine::Ref<GUICardNode>(), 1);
  if (path.empty()) {
    // The callback does not use its card, so null serves to go on without a flight.
    FullHandsExchangeDeckInComplate(nullptr);
    return;
  }
  path[0].Duration = kDeckInDuration;
  for (size_t k = m_ExchangeCards.size(); k-- > 0;)
    if (GUICard* card = m_ExchangeCards[k].Get())
      card->Move(path, k == 0 ? Done(&GCardStateFullHandsExchange::FullHandsExchangeDeckInComplate) : nullptr);
}

void GCardStateFullHandsExchange::FullHandsExchangeDeckInComplate(GUICard* /*card*/) {
  GUICardMgr* mgr = GUICardMgr::Get();
  for (const engine::Ref<GUICard>& card : m_ExchangeCards)
    if (card) mgr->AddDeckCard(card.Get());
  m_ExchangeCards.clear();
  // Changed before the record is sent on, so that FullHand receives it and draws from the refilled
  // pile.
  mgr->Change(eCardState::FullHand, mgr->GetCardDeck());
  mgr->RecvState(m_Recv);
}
