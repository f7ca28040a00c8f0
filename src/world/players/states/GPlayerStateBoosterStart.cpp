/*
 * Requests the clip first, then spawns the booster and reports the begin; a cut-off clip does not
 * lead to Stand.
 */
#include "world/players/states/GPlayerStateBoosterStart.h"

#include "world/avatar/GAvatarItemBooster.h"
#include "world/players/GPlayer.h"

void GPlayerStateBoosterStart::OnBegin(const std::any& /*customData*/) {
  ChangeMotion(eAnim::Common_Stand_BoosterStart, false, StandWhenEnded());
  if (GAvatarItemBooster* booster = BoosterInMode()) booster->Spawn();
  ReportBegin();
}
