#pragma once
// The shell of the battle-control guide: a top-layer window that neither
// blocks nor covers the battle and shows at once; it begins its guide part
// with the control kind and the most targets.

#include <cstdint>

#include "masterdata/types/Type_BattleControl.h"
#include "ui/framework/GUIWindowBase.h"

class GUIWindowBattleControlHud : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "BF_ControlHud";
  void onCreate() override;
  // Shows the guide's title for the control kind and the most targets.
  void Begin(Type_BattleControl type, int32_t maxTarget);
};
