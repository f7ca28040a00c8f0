/*
 * Fills the boss banner from the monster table and starts its tween and effect in Begin; onClose
 * gives back the icon and the effect, whose handle m_Fx links the two.
 */
#include "ui/stage/title/GUIStageBossName.h"

#include "core/GLog.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/TweenAlpha.h"
#include "engine/widgets/Widget.h"
#include "masterdata/tables/DBC_Monster.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/stage/title/GUIStageNameBase.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/texture/GUITextureUtil.h"

void GUIStageBossName::Begin(int32_t bossId, float duration) {
  // Cleared first, so a missing row cannot leave an earlier boss's names.
  if (GUIKavraFont* name = NameText.Get()) name->SetText("");
  if (GUIKavraFont* sub = SubText.Get()) sub->SetText("");
  if (const DBC_Monster* boss = DBC_Monster::GetById(bossId)) {
    if (GUIKavraFont* name = NameText.Get()) name->SetText(std::string(boss->MonName()));
    if (GUIKavraFont* sub = SubText.Get()) sub->SetText(std::string(boss->SubName()));
    if (engine::TextureWidget* icon = BossIcon.Get()) GUITextureUtil::SetMonsterIcon(icon, boss->Icon);
  } else {
    GLog::LogWarning("[StageBossName]Boss not found DB.");
  }
  GUIStageNameBase::PlayArchTween(Tween.Get(), duration);
  // A repeated Begin drops the running effect, so just one is held.
  if (m_Fx) GUIFxMgr::Get()->Remove(m_Fx);
  m_Fx = GUIFxMgr::Get()->AddFx(EffectFxTargetWidget.Get(), EffectFxName, true, true, GUIFxMgr::eZLayer::eMax);
}

void GUIStageBossName::onClose() {
  GUIWndBase::onClose();
  if (engine::TextureWidget* icon = BossIcon.Get()) GUITextureUtil::FreeIcon(icon);
  // The manager may already be gone at shutdown; the handle is dropped regardless.
  if (m_Fx && GUIFxMgr::IsSafe()) GUIFxMgr::Get()->Remove(m_Fx);
  m_Fx.reset();
}
