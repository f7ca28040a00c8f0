/*
 * Fades an object in or out through a TweenAlpha component that Begin reuses or adds.
 */
#include "ui/framework/FadeCtrl.h"

#include "core/GLog.h"
#include "engine/GameObject.h"

FadeCtrl::FadeCtrl(engine::GameObject* obj, float fBeginDuration, float fEndDuration) {
  m_Obj.Reset(obj);
  m_fBeginDuration = fBeginDuration;
  m_fEndDuration = fEndDuration;
}

void FadeCtrl::Begin(engine::Action _onFinished, bool _bEnd) {
  engine::GameObject* obj = m_Obj.Get();
  if (!obj) {
    GLog::LogWarning("CFadeCtrl - Begin : m_Obj is Null");
    return;
  }
  auto* tween = obj->GetComponent<engine::TweenAlpha>();
  if (!tween) tween = obj->AddComponent<engine::TweenAlpha>();
  comp.Reset(tween);
  tween->style = engine::TweenStyle::Once;
  tween->duration = _bEnd ? m_fEndDuration : m_fBeginDuration;
  // The end fade runs from 1 to 0 and the begin fade from 0 to 1.
  tween->from = _bEnd ? 1.0f : 0.0f;
  tween->to = _bEnd ? 0.0f : 1.0f;
  // Applies the starting alpha at once, before the tween plays.
  tween->SetValue(tween->from);
  tween->ResetToBeginning();
  if (_onFinished) {
    // Registered before the move below empties the parameter; the kept copy lets
    // ReleaseCallBackFunc remove the same callback.
    tween->AddOnFinished(_onFinished);
    m_Function = std::move(_onFinished);
  }
  tween->PlayForward();
}

void FadeCtrl::ReleaseCallBackFunc() {
  if (!m_Function) return;
  if (engine::TweenAlpha* tween = comp.Get()) tween->RemoveOnFinished(m_Function);
}
