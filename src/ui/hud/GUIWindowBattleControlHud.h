#pragma once
// The shell of the battle-control guide: a top-layer window that neither
// blocks nor covers the battle and shows at once; the guide part inside reads
// its two show parameters (the control kind and the most targets).

#include "ui/framework/GUIWindowBase.h"

class GUIWindowBattleControlHud : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "BF_ControlHud";
  void onCreate() override;
};
