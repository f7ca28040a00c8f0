/*
 * Loops the move clip and the booster's moving resources, which the base class stops at the end.
 */
#include "world/avatar/booster/GBoosterStateMove.h"

#include "world/avatar/GAvatarItemBooster.h"

void GBoosterStateMove::OnBegin(const std::any& /*customData*/) {
  GAvatarItemBooster* booster = GetOwner();
  booster->ChangeMotion(GBoosterAnimName::eAnim::Move, true, {});
  PlayRes(booster->m_MoveFxList, true);
  ReportBegin();
}
