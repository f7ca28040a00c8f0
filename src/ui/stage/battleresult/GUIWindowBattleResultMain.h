#pragma once
// The battle result's main window: the common background of the result
// frames, with the result's spine (GUIBattleResultMainFrame) as its part.
// Opened by class name with { Type_Field, record }. The back key ends the
// result once the exit button is shown and is always taken.

#include "ui/framework/GUIWindowBase.h"

class GUIBattleResultMainFrame;

class GUIWindowBattleResultMain : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "BF_Result_BG";
  void onCreate() override;
  void onInitialize() override;
  bool onBack() override;
  GUIBattleResultMainFrame* GetCtrl();

 private:
  engine::Ref<GUIBattleResultMainFrame> m_Controller;
};
