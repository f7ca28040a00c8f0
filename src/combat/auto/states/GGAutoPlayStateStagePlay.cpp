/*
 * Switches the auto-play window to its battle display for a field stage.
 */
#include "combat/auto/states/GGAutoPlayStateStagePlay.h"

#include "combat/auto/GAutoPlayMgr.h"

void GGAutoPlayStateStagePlay::OnBegin(const std::any&) {
  Mgr()->ShowWindow(true, GAutoPlayDisplayType::BattleField, GAutoPlayMode::BattleField, false);
  ReportBegin();
}
