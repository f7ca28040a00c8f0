#pragma once
// The adventure map's shell: modal, black panel, middle layer, covering the
// windows below without the game camera; registered with the top bar when
// shown. The back key first closes the stage popup, then the window.

#include "ui/framework/GUIWindowBase.h"

class GUIAdventure;

class GUIWindowAdventure : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Adventure_Main";
  void onCreate() override;
  void onShow(const ObjectArray& Param) override;
  bool onBack() override;
  GUIAdventure* Adventure();

 private:
  engine::Ref<GUIAdventure> m_Wnd;
};
