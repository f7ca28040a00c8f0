#pragma once
// The give-up confirmation (its part is GUIGiveup): top-layer, modal, with a
// black panel.

#include "ui/hud/GUIBattlePopupWindow.h"

class GUIWindowGiveUp : public GUIBattlePopupWindow {
 public:
  static constexpr const char* kTemplate = "BF_Popup_GiveUp";
  void onCreate() override;
};
