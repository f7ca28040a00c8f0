/*
 * Plays the end clip once with the one-shot end resources; the clip's callback is empty, so no
 * further state follows from here.
 */
#include "world/avatar/booster/GBoosterStateDeSpawn.h"

#include "world/avatar/GAvatarItemBooster.h"

void GBoosterStateDeSpawn::OnBegin(const std::any& /*customData*/) {
  GAvatarItemBooster* booster = GetOwner();
  booster->ChangeMotion(GBoosterAnimName::eAnim::Stand_BoosterEnd, false, [](bool /*isSkip*/) {});
  PlayRes(booster->m_EndFxList, false);
  ReportBegin();
}
