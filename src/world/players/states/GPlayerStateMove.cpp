/*
 * Picks one looping clip on entry, the combat field taking precedence over booster mode; the
 * choice is not looked at again until the state is entered anew.
 */
#include "world/players/states/GPlayerStateMove.h"

#include "startup/GMainModeMgr.h"
#include "world/avatar/GAvatarItemBooster.h"
#include "world/players/GPlayer.h"

void GPlayerStateMove::OnBegin(const std::any& /*customData*/) {
  GPlayer* player = GetPlayer();
  if (GMainModeMgr::Get()->IsCombatField())
    ChangeMotion(eAnim::Battle_Move_Run, true);
  else if (player->IsBoosterMode())
    ChangeMotion(eAnim::Common_Move_Booster, true);
  else
    ChangeMotion(eAnim::World_Move_Run, true);
  // Depends on BoosterInMode() alone, not on the clip chosen above.
  if (GAvatarItemBooster* booster = BoosterInMode()) booster->Move();
  ReportBegin();
}
