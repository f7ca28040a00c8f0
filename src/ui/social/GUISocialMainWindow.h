#pragma once
// The social main window ("Social_Menu", middle layer, modal, covering): three
// tabs, the party window, the friends window and the duel candidates. A show
// with a tab index clicks that tab, without one the first; the back key closes
// the window with its tab and starts the next show on the party tab.

#include "engine/Object.h"
#include "ui/widgets/menu/GUIMenuWindow.h"
#include "ui/widgets/menu/GUIMenuWndBase.h"

class GUIPartySocial_Menu : public GUIMenuWndBase {};

class GUISocialMainWindow : public GUIMenuWindow {
 public:
  static constexpr const char* kFriendsWindow = "GUIWindowMsn";

  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  bool onBack() override;
  void MenuSwap(eIndex clickIdx) override;

  GUIPartySocial_Menu* Menu() const { return m_Menu.Get(); }

 private:
  // The friends window by its class name, as the current sub-window.
  void ShowFriends();
  engine::Ref<GUIPartySocial_Menu> m_Menu;
};
