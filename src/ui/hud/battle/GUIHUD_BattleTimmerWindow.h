#pragma once
// The count-down window of Defence stages (its part is GUIHUD_Timmer), shown
// by the battle HUD with the count-down length in seconds.

#include "ui/framework/GUIWindowBase.h"

class GUIHUD_BattleTimmerWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "BF_Timmer_Common";
  void onCreate() override;
  // Shows the window counting down from `seconds`.
  void Begin(float seconds);
};
