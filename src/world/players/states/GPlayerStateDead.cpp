/*
 * Plays the death clip and, for the local player, pairs a grey fade-in on entry with a fade-out on
 * exit.
 */
#include "world/players/states/GPlayerStateDead.h"

#include "world/players/GPlayer.h"
#include "presentation/camera/GGameCameraManager.h"

void GPlayerStateDead::OnBegin(const std::any& /*customData*/) {
  GPlayer* player = GetPlayer();
  // Lifted before the clip is requested, so a pause left over from before does not freeze the
  // death clip.
  player->SetAnimationPause(false);
  // The empty callback means no Stand follows; the player stays in this state until another
  // change.
  ChangeMotion(eAnim::Battle_StandDeath, false, [](bool /*isSkip*/) {});
  if (player->IsAvatar() && GGameCameraManager::IsSafe()) GGameCameraManager::Get()->StartGrayScale(kGrayScaleFade);
  ReportBegin();
}

void GPlayerStateDead::OnEnd() {
  if (GetPlayer()->IsAvatar() && GGameCameraManager::IsSafe()) GGameCameraManager::Get()->EndGrayScale(kGrayScaleFade);
  ReportEnd();
}
