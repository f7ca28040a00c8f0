#pragma once
// The card menu: the entry window of all card management, a menu of seven
// tabs, each shown as the menu's sub-window: deck editing, enchant, awaken,
// synthesis, holy-stone extraction, dark-stone extraction and sell. Its shown
// tab is what the card manager reads to tell which cards the tab cannot take.
// Closing it while the default deck is empty asks first (9000131): OK closes
// for real, Cancel keeps the menu on its tab.
//
// Show parameters: [tab index] (none: the deck editing tab), read by the tab
// bar GUICardDeck_Menu, which asks the menu to swap. Main thread only.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Component.h"
#include "ui/widgets/menu/GUIMenuWindow.h"
#include "ui/widgets/menu/GUIMenuWndBase.h"

// The tab bar: the seven tab buttons of the menu template.
class GUICardDeck_Menu : public GUIMenuWndBase {
 public:
  BOOST_DESCRIBE_CLASS(GUICardDeck_Menu, (GUIMenuWndBase), (), (), ())
};

// A marker templates may carry.
class GUICardDeck_Make : public engine::Behaviour {
 public:
  void Start() override {}
  void Update() override {}
};

class GUICardDeck_MainWindow : public GUIMenuWindow {
 public:
  enum class eExit : int32_t { Init = 0, Exit = 1 };
  static constexpr int32_t kTabCount = 7;

  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void CloseWindow(bool bDelete) override;
  bool onBack() override;
  void MenuSwap(eIndex clickIdx) override;
  using GUIMenuWindow::MenuSwap;

  // The player confirmed closing with an empty default deck.
  void Exit();
  void Cancel();
  void TryCloseDeckEdit(eIndex clickIdx) { m_ReservationIdx = clickIdx; }
  void ShowReserveWindow();
  void DeckEditCloseCancel();
  void ShowDeckEdit() { MenuClose(); }

  GUICardDeck_Menu* Menu() const { return m_Menu.Get(); }
  eExit IsCalledMessage() const { return m_IsCalledMessage; }

 private:
  // The tab window of an index shown with [isSaved]; nothing above the last tab.
  void ShowTab(eIndex index, bool isSaved);

  engine::Ref<GUICardDeck_Menu> m_Menu;
  eIndex m_ReservationIdx = eIndex::First;
  eExit m_IsCalledMessage = eExit::Init;
};
