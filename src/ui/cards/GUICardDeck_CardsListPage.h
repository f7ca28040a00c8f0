#pragma once
// The owned cards page by page: six list cards filled by a page supplier,
// arrows that turn the page, the number of selected cards (hidden while none
// is) and the number of owned cards. Shell: GUICardDeck_CardsListPageWindow,
// template "CardsListPage", middle layer; the back key closes it.
//
// Show parameters: [slot type, owner part, click, long tap, card scale].

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <string>

#include "ui/framework/GUIWindowBase.h"
#include "ui/framework/GUIWndBase.h"

class GUICard_SupplierbyPage;
class GUIKavraFont;

class GUICardDeck_CardsListPage : public GUIWndBase {
 public:
  engine::Ref<GUICard_SupplierbyPage> m_Supplier;
  engine::Ref<GUIKavraFont> m_SelectedCardsCountLabel;
  engine::Ref<GUIKavraFont> m_TotalCardsCountLabel;
  BOOST_DESCRIBE_CLASS(GUICardDeck_CardsListPage, (), (m_Supplier, m_SelectedCardsCountLabel, m_TotalCardsCountLabel),
                       (), ())

  engine::Ref<GUIWndBase> m_WindowOwner;
  int32_t m_Amount = 6;

  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void UpdateData() override;
  virtual void LabelUpdate();
  virtual void On_Option();
  void ResetData();
  void On_MoveRight();
  void On_MoveLeft();
};

class GUICardDeck_CardsListPageWindow : public GUIWindow {
 public:
  void onCreate() override;
  void onInitialize() override;
  void onClose() override;
  bool onBack() override;
  void LabelUpdate();
  void ResetData();
  GUICardDeck_CardsListPage* Script() const { return m_Script.Get(); }

 private:
  engine::Ref<GUICardDeck_CardsListPage> m_Script;
  std::string m_PrefabName = "CardsListPage";
};
