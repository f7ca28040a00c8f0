/*
 * Plays the hit clip from its start on every entry, even if already running.
 */
#include "world/monsters/states/GMonsterStateHit.h"

void GMonsterStateHit::OnBegin(const std::any& /*customData*/) {
  ChangeMotion(eAnim::Battle_Hit_01, false, StandWhenEnded(), true);
  ReportBegin();
}
