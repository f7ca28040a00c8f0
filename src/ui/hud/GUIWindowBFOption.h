#pragma once
// The battle option popup (its part is GUIBFOption): top-most, modal, with a
// black panel; opened by the battle HUD's option button and the back key.

#include "ui/hud/GUIBattlePopupWindow.h"

class GUIWindowBFOption : public GUIBattlePopupWindow {
 public:
  static constexpr const char* kTemplate = "BF_Popup_Option";
  void onCreate() override;
};
