#include "world/avatar/booster/GBoosterStateIdleUI.h"

#include "world/avatar/GAvatarItemBooster.h"

void GBoosterStateIdleUI::OnBegin(const std::any& /*customData*/) {
  GAvatarItemBooster* booster = GetOwner();
  booster->ChangeMotion(GBoosterAnimName::eAnim::World_UI_Idle, true, {});
  PlayRes(booster->m_LoopFxList, true);
  SetInterfaceLook(true);
  ReportBegin();
}

void GBoosterStateIdleUI::OnEnd() {
  SetInterfaceLook(false);
  GBoosterStateBase::OnEnd();
}

void GBoosterStateIdleUI::SetInterfaceLook(bool /*isForUI*/) {}
