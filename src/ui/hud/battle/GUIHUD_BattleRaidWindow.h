#pragma once
// The raid HUD window: the battle HUD window with the raid HUD.

#include "ui/hud/battle/GUIHUD_BattleCommonWindow.h"

class GUIHUD_BattleRaidWindow : public GUIHUD_BattleCommonWindow {
 protected:
  const char* HudTemplateName() const override { return "BF_HUD_Raid"; }
};
