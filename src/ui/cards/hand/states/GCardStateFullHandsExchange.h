#pragma once
// A full hand with exchange: the whole hand is thrown out (to the first node
// of the exchange path) and back into the pile (its second node), then the
// same record goes to FullHand. Each card's throw lasts the node's duration
// plus 0.15 s per card, counted from the last card; the node keeps its own.

#include <vector>

#include "engine/Object.h"
#include "net/protocol/records/CardMessages.h"
#include "ui/cards/hand/GCardState.h"

class GUICardFullHandsExchange;

class GCardStateFullHandsExchange : public GCardStateQuiet {
 public:
  void OnBegin(engine::Component* owner, const CardStateArg& arg) override;
  void RecvState(const CardStateRecord& data) override;
  void FullHandsExchange();
  void FullHandsExchangeComplate(GUICard* card);
  void FullHandsExchangeDeckIn();
  void FullHandsExchangeDeckInComplate(GUICard* card);
  void OutComplate(GUICard* /*card*/) {}

  engine::Ref<GUICardFullHandsExchange> m_Owner;
  NDCardFullHand m_Recv;
  std::vector<engine::Ref<GUICard>> m_ExchangeCards;
};
