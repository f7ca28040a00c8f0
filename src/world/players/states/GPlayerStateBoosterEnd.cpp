/*
 * Requests the clip first, then despawns the booster and reports the begin; a cut-off clip does
 * not lead to Stand.
 */
#include "world/players/states/GPlayerStateBoosterEnd.h"

#include "world/avatar/GAvatarItemBooster.h"
#include "world/players/GPlayer.h"

void GPlayerStateBoosterEnd::OnBegin(const std::any& /*customData*/) {
  ChangeMotion(eAnim::Common_Stand_BoosterEnd, false, StandWhenEnded());
  if (GAvatarItemBooster* booster = BoosterInMode()) booster->DeSpawn();
  ReportBegin();
}
