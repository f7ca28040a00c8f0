/*
 * Fades the object through a TweenAlpha and keeps the finish delegate beside it, so that
 * ReleaseCallBackFunc can take that same delegate off the tween.
 */
#include "ui/framework/fade/FadeCtrl.h"

#include "ui/framework/fade/GUIFadeGo.h"

FadeCtrl::FadeCtrl(engine::GameObject* obj, float fBeginDuration, float fEndDuration) {
  m_Obj.Reset(obj);
  m_fBeginDuration = fBeginDuration;
  m_fEndDuration = fEndDuration;
}

void FadeCtrl::Begin(engine::Action _onFinished, bool _bEnd) {
  engine::TweenAlpha* tween =
      GUIFadeGo::StartFade(m_Obj.Get(), _bEnd ? m_fEndDuration : m_fBeginDuration, _bEnd, _onFinished);
  // Without a new tween, the previous tween and delegate stay in place.
  if (!tween) return;
  comp.Reset(tween);
  if (_onFinished) m_Function = std::move(_onFinished);
}

void FadeCtrl::ReleaseCallBackFunc() {
  if (!m_Function) return;
  if (engine::TweenAlpha* tween = comp.Get()) tween->RemoveOnFinished(m_Function);
}
