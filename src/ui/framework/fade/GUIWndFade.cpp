/*
 * Joins the plain fade window to its static driver. GUIWndFade takes the tween from its part when
 * created; SetFade shows the window and keeps that tween in the shared m_Alpha, which the fades
 * then set up and start. The end values must be in place before SetDuration restarts the tween.
 */
#include "ui/framework/fade/GUIWndFade.h"

#include "core/GLog.h"
#include "startup/GPathUtil.h"
#include "ui/framework/fade/GUIFade.h"
#include "ui/framework/fade/GUIFadeOut.h"
#include "ui/framework/GUIMgr.h"

void GUIFadeOut::onCreate() {
  GUIWndBase::onCreate();
  SetInit(true);
}

void GUIWndFade::onCreate() {
  m_eZLayer = eZLayer::eTopMost;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Com_FadeOut"));
  GUIWindow::onCreate();
  if (GUIFadeOut* part = GetChildWnd<GUIFadeOut>())
    m_Alpha = part->Alpha;
  else
    GLog::LogWarning("GUIWndFade : the template has no GUIFadeOut");
  SetInit(true);
}

engine::Ref<engine::TweenAlpha> GUIFade::m_Alpha;

void GUIFade::SetFade() {
  GUIMgr* ui = GUIMgr::Get();
  GUIWndFade* wnd = ui ? ui->ShowUI<GUIWndFade>() : nullptr;
  m_Alpha.Reset(wnd ? wnd->GetSprite() : nullptr);
  // A FadeIn cut short by a FadeOut can leave CloseThis on the tween; clearing it keeps the window
  // from being destroyed once the screen is covered.
  if (engine::TweenAlpha* tween = m_Alpha.Get()) tween->ClearOnFinished();
}

void GUIFade::SetDuration(float duration) {
  engine::TweenAlpha* tween = m_Alpha.Get();
  if (!tween) return;
  tween->duration = duration;
  tween->PlayForward();
  tween->ResetToBeginning();
  tween->SetEnabled(true);
}

void GUIFade::FadeIn(float duration) {
  SetFade();
  engine::TweenAlpha* tween = m_Alpha.Get();
  if (!tween) return;
  tween->from = 1;
  tween->to = 0;
  SetDuration(duration);
  tween->SetOnFinished(engine::Action(&GUIFade::CloseThis));
}

void GUIFade::FadeOut(float duration) {
  SetFade();
  engine::TweenAlpha* tween = m_Alpha.Get();
  if (!tween) return;
  tween->from = 0;
  tween->to = 1;
  SetDuration(duration);
}

void GUIFade::CloseThis() {
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI<GUIWndFade>(true);
}
