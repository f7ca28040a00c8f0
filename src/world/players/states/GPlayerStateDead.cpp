#include "world/players/states/GPlayerStateDead.h"

#include "core/GSeams.h"
#include "world/players/GPlayer.h"

void GPlayerStateDead::OnBegin(const std::any& /*customData*/) {
  GPlayer* player = GetPlayer();
  player->SetAnimationPause(false);
  ChangeMotion(eAnim::Battle_StandDeath, false, [](bool /*isSkip*/) {});
  if (player->IsAvatar()) GSeams::GameCamera().StartGrayScale(kGrayScaleFade);
  ReportBegin();
}

void GPlayerStateDead::OnEnd() {
  if (GetPlayer()->IsAvatar()) GSeams::GameCamera().EndGrayScale(kGrayScaleFade);
  ReportEnd();
}
