#pragma once
// The synthesis tab's page and its result screen.
//
// GUICardDeck_Multiply takes two owned level-9 cards of one rarity and the
// gold of that rarity's synthesis row; the server gives a new card. Every
// refresh checks the whole selection: a card that is missing, not level 9,
// of a rarity without a row or of another rarity than the first clears the
// selection. Accept asks (10207), checks again (too little gold: 10206 with
// the gold shop) and sends the pair.
//
// GUICardDeck_SynthesisRes: the two material cards fly together, then the new
// card shows; back is allowed at 4.383 s, the button shows at 5 s. A wrong
// parameter list or a card face that cannot be made frees the card request
// and allows back at once.
//
// Labels: 0 gold, 1 guide shown unless two cards are picked.

#include <boost/describe/class.hpp>

#include <any>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Routine.h"
#include "ui/cards/GUICardDeck_BaseWindow.h"

class GUICard_Base;
class GUICardDeck_ConfirmCtrl;
class GUIFx;
namespace engine {
class Widget;
}

class GUICardDeck_Multiply : public GUICardDeck_SelectedCardsList {
 public:
  engine::Ref<GUICardDeck_ConfirmCtrl> m_ConfirmCtrl;
  BOOST_DESCRIBE_CLASS(GUICardDeck_Multiply, (GUICardDeck_SelectedCardsList), (m_ConfirmCtrl), (), ())

  void onInitialize() override;
  void onShow(const ObjectArray& params) override { GUICardDeck_SelectedCardsList::onShow(params); }
  void UpdateData() override;

  void OnAccept();
  void OnDecline();
  void Send_Extract();
  void MoveStore();
  void Recv_Success(const std::any& reply);
  virtual void Recv_Failed(int32_t code);

 private:
  void SetMainContext();

  engine::Ref<GUICardDeck_MultiplyWindow> m_CastOwner;
  std::vector<uint32_t>* m_SelectedCards = nullptr;
  std::map<int32_t, int32_t> m_CashingTable;
};

class GUICardDeck_SynthesisRes : public GUICardDeck_ResultPart {
 public:
  std::vector<engine::Ref<engine::Widget>> m_FxWidgets;
  float m_BtnShowTime = 5.0f;
  engine::Ref<engine::GameObject> m_Btn;
  BOOST_DESCRIBE_CLASS(GUICardDeck_SynthesisRes, (), (m_FxWidgets, m_BtnShowTime, m_Btn), (), ())

  void onShow(const ObjectArray& params) override;
  void onClose() override;

  const std::vector<engine::Ref<GUICard_Base>>& Cards() const { return m_UICards; }
  // The cards of the coming show (its window's Begin hands them over): the
  // two materials and the card made; a show without them leaves at once.
  void SetNext(const std::array<int32_t, 3>& cards) { m_Next = cards; }

 private:
  std::optional<std::array<int32_t, 3>> m_Next;
  engine::Routine Phases();
  engine::Routine ShowButton();
  void AddFx(const char* name);

  std::vector<engine::Ref<GUICard_Base>> m_UICards;
  std::vector<std::shared_ptr<GUIFx>> m_Fxs;
  engine::Coroutine m_Routine0;
  engine::Coroutine m_Routine1;
};
