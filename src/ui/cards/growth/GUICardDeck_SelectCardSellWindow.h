#pragma once
// The sell tab's page: sells the selected cards at once for the `SellGold`
// of their card rows. It shows the total (9000175) or the guide (9000174)
// when the selection is worth nothing, asks (9000172) and sends; the success
// box (9000173) reports the total of the cards the manager recorded as sold.
// A refusal shows the server error and keeps the selection.
//
// Label 0: the earnings text.

#include <boost/describe/class.hpp>

#include <any>
#include <cstdint>
#include <string>

#include "ui/cards/GUICardDeck_BaseWindow.h"

class GUICardDeck_ConfirmCtrl;

class GUICardDeck_SelectCardSellWindow : public GUICardDeck_SelectedCardsList {
 public:
  engine::Ref<GUICardDeck_ConfirmCtrl> m_ConfirmCtrl;
  BOOST_DESCRIBE_CLASS(GUICardDeck_SelectCardSellWindow, (GUICardDeck_SelectedCardsList), (m_ConfirmCtrl), (), ())

  void onInitialize() override;
  void UpdateData() override;
  // The earnings text of the selection; empty when a card cannot be resolved.
  std::string CalculateEarnCost() const;
  void OnAccept();
  void OnDecline();
  void Send_Sell();
  void Recv_Success(const std::any& reply);
  void Recv_Failed(int32_t code);

 private:
  engine::Ref<GUICardDeck_SellWindow> m_CastOwner;
};
