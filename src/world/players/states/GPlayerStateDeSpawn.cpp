/*
 * Hides the shadow and reports the begin without requesting a clip.
 */
#include "world/players/states/GPlayerStateDeSpawn.h"

#include "world/players/GPlayer.h"

void GPlayerStateDeSpawn::OnBegin(const std::any& /*customData*/) {
  ShowShadow(false);
  ReportBegin();
}
