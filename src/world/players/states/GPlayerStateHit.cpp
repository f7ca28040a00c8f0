/*
 * Plays its clip through ChangeMotion and leaves through the StandWhenEnded() callback.
 */
#include "world/players/states/GPlayerStateHit.h"

#include "world/players/GPlayer.h"

void GPlayerStateHit::OnBegin(const std::any& /*customData*/) {
  ChangeMotion(eAnim::Battle_Hit_01, false, StandWhenEnded(), true);
  ReportBegin();
}
