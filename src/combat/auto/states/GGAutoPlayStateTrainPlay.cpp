/*
 * Shows the battle display as StagePlay does, but in training mode.
 */
#include "combat/auto/states/GGAutoPlayStateTrainPlay.h"

#include "combat/auto/GAutoPlayMgr.h"

void GGAutoPlayStateTrainPlay::OnBegin(const std::any&) {
  Mgr()->ShowWindow(true, GAutoPlayDisplayType::BattleField, GAutoPlayMode::TrainField, false);
  ReportBegin();
}
