/*
 * Loops the stand clip and the booster's looping resources, which the base class stops at the end.
 */
#include "world/avatar/booster/GBoosterStateStand.h"

#include "world/avatar/GAvatarItemBooster.h"

void GBoosterStateStand::OnBegin(const std::any& /*customData*/) {
  GAvatarItemBooster* booster = GetOwner();
  booster->ChangeMotion(GBoosterAnimName::eAnim::Stand, true, {});
  PlayRes(booster->m_LoopFxList, true);
  ReportBegin();
}
