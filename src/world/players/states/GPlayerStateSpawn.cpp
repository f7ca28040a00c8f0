/*
 * Chooses the spawn clip by field and booster mode, and leaves either through the clip's end
 * callback or, if no clip started, through Update. m_IsChangeStand carries that second case from
 * OnBegin to Update.
 */
#include "world/players/states/GPlayerStateSpawn.h"

#include "startup/GMainModeMgr.h"
#include "world/avatar/GAvatarItemBooster.h"
#include "world/players/GPlayer.h"

void GPlayerStateSpawn::OnBegin(const std::any& /*customData*/) {
  ShowShadow(true);
  // Drops a request left over from an earlier entry.
  m_IsChangeStand = false;
  bool started = false;
  if (GMainModeMgr::Get()->IsCombatField()) {
    started = ChangeMotion(eAnim::Battle_Spawn, false, StandWhenEnded());
  } else if (GetPlayer()->IsBoosterMode()) {
    started = ChangeMotion(eAnim::Common_Stand_BoosterStart, false, StandWhenEnded());
    if (GAvatarItemBooster* booster = BoosterInMode()) booster->Spawn();
  } else {
    started = ChangeMotion(eAnim::World_Spawn, false, StandWhenEnded());
  }
  if (!started) m_IsChangeStand = true;
  ReportBegin();
}

void GPlayerStateSpawn::Update() {
  if (!m_IsChangeStand) return;
  // Cleared before the call, so Stand() is asked for once per entry.
  m_IsChangeStand = false;
  GetPlayer()->Stand();
}
