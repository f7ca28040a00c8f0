#pragma once
// The battle HUD window of the battle tutorial: the common battle HUD alone,
// without the auto-skill button and, while it is open, without the option
// button. It is destroyed when its mode ends.

#include "ui/framework/GUIWindowBase.h"

class GUIHUD_BattleTutorialWindow : public GUIWindow {
 public:
  static constexpr const char* kHudTemplate = "BF_HUD_Common";

  void onCreate() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  bool onBack() override;
};
