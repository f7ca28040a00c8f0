/*
 * Loops the interface idle clip and switches the effects it started to the interface look until
 * the state ends.
 */
#include "world/avatar/booster/GBoosterStateIdleUI.h"

#include "presentation/effects/GEffect.h"
#include "presentation/shader/GShaderUtil.h"
#include "world/avatar/GAvatarItemBooster.h"

void GBoosterStateIdleUI::OnBegin(const std::any& /*customData*/) {
  GAvatarItemBooster* booster = GetOwner();
  booster->ChangeMotion(GBoosterAnimName::eAnim::World_UI_Idle, true, {});
  PlayRes(booster->m_LoopFxList, true);
  // Has to follow PlayRes, which fills the effect list walked here.
  SetInterfaceLook(true);
  ReportBegin();
}

void GBoosterStateIdleUI::OnEnd() {
  // Has to precede the base OnEnd, which empties the effect list; the effects then fade out with
  // the world look restored.
  SetInterfaceLook(false);
  GBoosterStateBase::OnEnd();
}

void GBoosterStateIdleUI::SetInterfaceLook(bool isForUI) {
  for (const auto& e : m_EffectList) {
    GEffect* effect = e.Get();
    if (!effect) continue;
    engine::GameObject* go = effect->gameObject();
    GShaderUtil::EnableKeyword(go, isForUI ? "KAVRA_FOG_OFF" : "KAVRA_FOG_ON");
    GShaderUtil::DisableKeyword(go, isForUI ? "KAVRA_FOG_ON" : "KAVRA_FOG_OFF");
    GShaderUtil::SetFloat(go, "_ForUI", isForUI ? 1.0f : 0.0f);
  }
}
