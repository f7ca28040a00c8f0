/*
 * Chooses an idle loop on entry, then polls the move control in Update to leave for Move. The clip
 * is chosen only in OnBegin, so a change of mode shows after the state is entered again.
 */
#include "world/players/states/GPlayerStateStand.h"

#include "startup/GMainModeMgr.h"
#include "world/avatar/GAvatarItemBooster.h"
#include "world/movement/GMoveCtrl.h"
#include "world/players/states/GPlayerStateCtrl.h"
#include "world/players/GPlayer.h"

void GPlayerStateStand::OnBegin(const std::any& /*customData*/) {
  GPlayer* player = GetPlayer();
  GMainModeMgr* modes = GMainModeMgr::Get();
  if (modes->IsCombatField() || !modes->IsGameMode())
    ChangeMotion(eAnim::Battle_Stand, true);
  else if (player->IsLobbyPlayer() || !player->IsBoosterMode())
    ChangeMotion(eAnim::World_Stand, true);
  else
    ChangeMotion(eAnim::Common_Stand_BoosterLoop, true);
  if (GAvatarItemBooster* booster = BoosterInMode()) booster->Stand();
  ReportBegin();
}

void GPlayerStateStand::Update() {
  GPlayer* player = GetPlayer();
  if (player->GetMoveCtrl()->IsMove()) player->GetStateCtrl().Change(ePlayerState::Move);
}
