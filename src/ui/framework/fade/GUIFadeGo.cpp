/*
 * Restarts an alpha tween on one object and remembers the tween and the callback. Begin picks the
 * duration by direction and leaves the work to the static StartFade; ReleaseCallBack depends on
 * the two members that Begin stored.
 */
#include "ui/framework/fade/GUIFadeGo.h"

#include "core/GLog.h"
#include "engine/GameObject.h"

GUIFadeGo::GUIFadeGo(engine::GameObject* obj, float fBeginDuration, float fEndDuration)
    : m_Obj(obj), m_fBeginDuration(fBeginDuration), m_fEndDuration(fEndDuration) {}

engine::TweenAlpha* GUIFadeGo::StartFade(engine::GameObject* obj, float duration, bool _bEnd,
                                         const engine::Action& callBack) {
  if (!obj) {
    GLog::LogWarning("CFadeCtrl - Begin : m_Obj is Null");
    return nullptr;
  }
  auto* tween = obj->GetComponent<engine::TweenAlpha>();
  if (!tween) tween = obj->AddComponent<engine::TweenAlpha>();
  tween->style = engine::TweenStyle::Once;
  tween->duration = duration;
  tween->from = _bEnd ? 1.0f : 0.0f;
  tween->to = _bEnd ? 0.0f : 1.0f;
  tween->SetValue(tween->from);
  tween->ResetToBeginning();
  if (callBack) tween->AddOnFinished(callBack);
  tween->PlayForward();
  return tween;
}

void GUIFadeGo::Begin(engine::Action callBack, bool _bEnd) {
  engine::TweenAlpha* tween = StartFade(m_Obj.Get(), _bEnd ? m_fEndDuration : m_fBeginDuration, _bEnd, callBack);
  if (!tween) return;
  comp.Reset(tween);
  // Moved only after StartFade has read it by reference. An empty callback leaves the earlier one
  // remembered, so ReleaseCallBack can still remove that one.
  if (callBack) m_CallBack = std::move(callBack);
}

void GUIFadeGo::ReleaseCallBack() {
  if (!m_CallBack) return;
  if (engine::TweenAlpha* tween = comp.Get()) tween->RemoveOnFinished(m_CallBack);
}
