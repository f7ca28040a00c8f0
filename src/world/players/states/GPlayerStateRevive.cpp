/*
 * Leaves through the StandWhenEnded() callback of its clip; the change's data is not used.
 */
#include "world/players/states/GPlayerStateRevive.h"

#include "world/players/GPlayer.h"

void GPlayerStateRevive::OnBegin(const std::any& /*customData*/) {
  ChangeMotion(eAnim::Battle_Revive, false, StandWhenEnded());
  ShowShadow(true);
  ReportBegin();
}
