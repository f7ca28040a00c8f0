#pragma once
// The duel HUD window (PvP and arena): the battle HUD window with the duel HUD.

#include "ui/hud/battle/GUIHUD_BattleCommonWindow.h"

class GUIHUD_BattlePvPWindow : public GUIHUD_BattleCommonWindow {
 protected:
  const char* HudTemplateName() const override { return "BF_HUD_PVP"; }
};
