#pragma once
// The deck panel of the deck editor: the default deck's cards as rows, four
// deck tabs that make another deck the default (the server decides; the tab
// returns to the default deck when it refuses), the deck's count, limit,
// score and number, and a hint that slides in while cards still fit.

#include <boost/describe/class.hpp>

#include <any>
#include <cstdint>
#include <vector>

#include "ui/cards/GUICardDeck_CardsListScroll.h"

class GUIObject_Switcher;

class GUICard_Inventory : public GUICardDeck_CardsListScroll {
 public:
  std::vector<engine::Ref<GUIObject_Switcher>> m_DeckSlots;
  engine::Ref<engine::GameObject> m_Help;
  engine::Ref<engine::GameObject> m_DummyStart;
  engine::Ref<engine::GameObject> m_DummyTarget;
  engine::Ref<GUIKavraFont> m_HelpLabel;
  BOOST_DESCRIBE_CLASS(GUICard_Inventory, (GUICardDeck_CardsListScroll),
                       (m_DeckSlots, m_Help, m_DummyStart, m_DummyTarget, m_HelpLabel), (), ())

  static constexpr float kHelpMoveTime = 1.0f;

  void onInitialize() override;
  void onClose() override;
  void _Show(GUICard_SlotCtrl::eType type, int32_t amount, Action click, Action longTap, engine::ScrollView* scroll,
             engine::Vector3 scale, bool visible) override;
  void LabelUpdate() override;
  void ResetData() override { GUICardDeck_CardsListScroll::ResetData(); }
  virtual void Recv_Failed(int32_t count);

  void OnClick_One() { OnTab(0); }
  void OnClick_Two() { OnTab(1); }
  void OnClick_Three() { OnTab(2); }
  void OnClick_Four() { OnTab(3); }
  void UpdateMenuTap() { _UpdateData(m_CurIdx); }
  void OnSortClick();
  void OnCloseHelp() { HelpActiveOff(); }
  void HelpActiveOff();
  void UpdateAutoResult();
  void Recv_Success(const std::any& obj);
  void MoveHelp();
  void MoveHelpInit();

  int32_t CurIdx() const { return m_CurIdx; }

 private:
  void OnTab(int32_t tab);
  void _UpdateData(int32_t index);
  void DrawTabs();
  void StopHelp();
  // After the default deck changed: the panel shown again from the deck.
  void Refresh();

  int32_t m_CurIdx = 0;
};
