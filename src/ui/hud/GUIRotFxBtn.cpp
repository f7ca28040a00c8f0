/*
 * Samples the auto-spell AI's running state into m_IsRot when SetUIActive is called, directly or
 * through SetActive; Update reads only that stored flag. A start or stop of the AI therefore shows
 * here after the next such call, not by itself.
 */
#include "ui/hud/GUIRotFxBtn.h"

#include "combat/auto/GAutoSpellAiMgr.h"
#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/widgets/Widget.h"
#include "ui/framework/GUIFxMgr.h"

void GUIRotFxBtn::Update() {
  engine::Widget* spr = m_FxSpr.Get();
  if (!m_IsRot || !spr) return;
  engine::Transform* t = spr->transform();
  // Unscaled time keeps the spin even when game time is slowed or paused: at speed 90 a frame of
  // 0.02 seconds turns the widget 1.8 degrees.
  t->SetLocalRotation(t->localRotation() *
                      engine::Quaternion::AngleAxis(m_Speed * engine::Time::unscaledDeltaTime(), engine::Vector3::forward()));
}

void GUIRotFxBtn::SetUIActive(eFxType type) {
  m_IsRot = GAutoSpellAiMgr::IsRunning();
  if (!m_IsRot) {
    RemoveFx();
    return;
  }
  if (!m_Fx && GUIFxMgr::IsSafe()) {
    m_Fx = GUIFxMgr::Get()->AddFx(m_FxSpr.Get(), kFxName, 1, false, GUIFxMgr::eZLayer::eMax);
    if (!m_Fx) GLog::LogWarning("This Fx Name is Wrong. Name : 'EF_UI_HUD_AutoSkill_Button'");
  }
  if (type == eFxType::Off) RemoveFx();
}

void GUIRotFxBtn::SetActive(bool active) {
  SetUIActive(active ? eFxType::On : eFxType::Off);
  gameObject()->SetActive(active);
}

void GUIRotFxBtn::RemoveFx() {
  if (m_Fx && GUIFxMgr::IsSafe()) GUIFxMgr::Get()->Remove(m_Fx);
  // The handle is dropped even when the manager is gone, so a later SetUIActive can add the effect
  // again.
  m_Fx.reset();
}
