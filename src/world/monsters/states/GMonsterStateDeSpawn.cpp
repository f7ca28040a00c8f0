/*
 * Hides the shadow as the state begins; returning the monster is left to others.
 */
#include "world/monsters/states/GMonsterStateDeSpawn.h"

#include "world/objects/GObjectResProxy.h"
#include "world/monsters/GMonster.h"

void GMonsterStateDeSpawn::OnBegin(const std::any& /*customData*/) {
  GetMonster()->GetObjectRes()->ShowShadow(false);
  ReportBegin();
}
