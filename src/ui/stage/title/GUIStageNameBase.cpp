/*
 * Runs a title banner from its first frame to its end. Begin starts both effects and the alpha
 * tween, then lets the subclass fill its labels through SetLines. The tween's finish callback
 * leads to OnEnd, which drops the effects and asks the title service to close.
 */
#include "ui/stage/title/GUIStageNameBase.h"

#include "engine/GameObject.h"
#include "engine/widgets/TweenAlpha.h"
#include "engine/widgets/Widget.h"
#include "startup/GStageName.h"
#include "startup/GStartupWindows.h"
#include "ui/framework/GUIFxMgr.h"
#include "world/animation/GAnimCurveMgr.h"

void GUIStageNameBase::Begin(const StageTitleArgs& title) {
  BeginFrontEffect(GStageName::GetEffectName(title.fieldType, true));
  BeginBackEffect(GStageName::GetEffectName(title.fieldType, false));
  BeginTween();
  SetLines(title);
}

void GUIStageNameBase::BeginFrontEffect(const std::string& name) {
  engine::GameObject* bg = BG.Get();
  engine::Widget* widget = bg ? bg->GetComponent<engine::Widget>() : nullptr;
  // A repeated Begin removes the effect still held before adding another, so two never stack;
  // without a widget the handle ends up null.
  if (m_Effect) GUIFxMgr::Get()->Remove(m_Effect);
  m_Effect = widget ? GUIFxMgr::Get()->AddFx(widget, name, false, false, GUIFxMgr::eZLayer::eTop) : nullptr;
}

void GUIStageNameBase::BeginBackEffect(const std::string& name) {
  engine::GameObject* bg = BG.Get();
  engine::Widget* widget = bg ? bg->GetComponent<engine::Widget>() : nullptr;
  if (m_EffectBack) GUIFxMgr::Get()->Remove(m_EffectBack);
  m_EffectBack = widget ? GUIFxMgr::Get()->AddFx(widget, name, true, false, GUIFxMgr::eZLayer::eBottom) : nullptr;
}

void GUIStageNameBase::PlayArchTween(engine::TweenAlpha* tween, float duration) {
  if (!tween) return;
  const GAnimCurveMgr* curves = GAnimCurveMgr::Get();
  const engine::AnimationCurve* curve = curves ? curves->GetData(GAnimCurveMgr::eType::Arch) : nullptr;
  // The function keeps the raw curve pointer, so the curve must outlive its use by the tween. With
  // no curve, a function left from earlier is cleared.
  if (curve)
    tween->curve = [curve](float t) { return curve->Evaluate(t); };
  else
    tween->curve = nullptr;
  tween->duration = duration;
  // Rewound before it is enabled, so a tween that has already run plays again in full.
  tween->ResetToBeginning();
  tween->SetEnabled(true);
}

void GUIStageNameBase::BeginTween() {
  engine::TweenAlpha* tween = m_Tween.Get();
  if (!tween) return;
  PlayArchTween(tween, kDuration);
  tween->SetOnFinished(engine::Action::Bind(this, &GUIStageNameBase::OnEnd));
}

void GUIStageNameBase::RemoveEffects() {
  if (m_Effect) GUIFxMgr::Get()->Remove(m_Effect);
  if (m_EffectBack) GUIFxMgr::Get()->Remove(m_EffectBack);
  m_Effect.reset();
  m_EffectBack.reset();
}

void GUIStageNameBase::OnEnd() {
  RemoveEffects();
  GStageName::Get()->ForceClose();
}
