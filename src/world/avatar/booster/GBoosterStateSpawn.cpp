/*
 * Plays the start clip once with the one-shot start resources, then makes the booster stand unless
 * the clip was skipped.
 */
#include "world/avatar/booster/GBoosterStateSpawn.h"

#include "world/avatar/GAvatarItemBooster.h"

void GBoosterStateSpawn::OnBegin(const std::any& /*customData*/) {
  GAvatarItemBooster* booster = GetOwner();
  booster->ChangeMotion(GBoosterAnimName::eAnim::Stand_BoosterStart, false, [booster](bool isSkip) {
    if (!isSkip) booster->Stand();
  });
  PlayRes(booster->m_StartFxList, false);
  ReportBegin();
}
