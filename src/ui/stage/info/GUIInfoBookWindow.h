#pragma once
// The info book: a tabbed menu window (middle layer, covering the windows
// below) whose one tab is the monster book. The back key returns the tab bar
// to its first tab.

#include "ui/widgets/menu/GUIMenuWindow.h"

class GUIInfo_Menu;

class GUIInfoBookWindow : public GUIMenuWindow {
 public:
  static constexpr const char* kTemplate = "Info_Menu";

  engine::Ref<GUIInfo_Menu> m_Menu;

  GUIInfoBookWindow() { m_AutoCloseSub = true; }
  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  bool onBack() override;
  void MenuSwap(eIndex clickIdx) override;
};
