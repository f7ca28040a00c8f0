/*
 * Runs a one-sprite screen fade as a small state machine. Both Begin overloads and onShow pass
 * through StartShow, which resets everything; FadeIn then picks colour, direction and completion
 * from the type. For window-showing types the completion is StartFadeOut, which raises the show
 * events and either waits for the returned window or uncovers at once, and CloseFadeOut ends that
 * path. Since StartShow clears the events and parameters, AddShowEvent and AddParams must be
 * called after Begin and before its tween completes.
 */
#include "ui/framework/fade/GUIFadeWindow.h"

#include "core/GLog.h"
#include "engine/Time.h"
#include "engine/widgets/Sprite.h"
#include "startup/GPathUtil.h"
#include "engine/TypeName.h"

namespace {
// Shared by all instances; while it is null, SetNoticePause changes nothing.
GUIFadeWindow::NoticePause g_noticePause = nullptr;
}  // namespace

void GUIFadeWindow::AddShowEvent(CallBack<GUIWindowBase*> callback) {
  if (callback) m_ShowEvent.push_back(std::move(callback));
}

void GUIFadeWindow::AddParams(const ObjectArray& Params) {
  if (!Params.empty()) m_Params = Params;
}

// -- life cycle

void GUIFadeWindow::onCreate() {
  m_bIsStatic = true;
  m_bModal = true;
  m_bDontWaitInitialize = true;
  m_bUseBlackPanel = false;
  m_eZLayer = eZLayer::eTopMost;
  // The largest signed 32-bit value, so no int depth can exceed it.
  m_nDepth = 2147483647;
  m_IsSafe = true;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Com_FadeOut2"));
  GUIWindow::onCreate();
  engine::GameObject* spriteObject = FindObject(gameObject(), "FadeOutSprite", true);
  m_Spr.Reset(spriteObject ? spriteObject->GetComponent<engine::Sprite>() : nullptr);
  if (!m_Spr) {
    GLog::LogWarning("GUIFadeWindow : Initialize Failed");
    m_IsSafe = false;
  }
  m_Alpha.Initialze(gameObject(), engine::TweenStyle::Once);
  m_State = eState::None;
}

void GUIFadeWindow::StartShow() {
  SetNoticePause(true);
  GUIWindow::onShow({});
  Reset();
}

void GUIFadeWindow::Begin(eType type, float intime, bool isCallEnd) {
  StartShow();
  m_Type = type;
  m_FadeIn = intime;
  // A window-showing type gets its completion whatever the flag says, because that completion is
  // what raises the show events.
  FadeIn(m_Type, m_FadeIn, ShowsWindow(type) || isCallEnd);
}

void GUIFadeWindow::Begin(eType type, float intime, float staytime, float outtime) {
  StartShow();
  m_Type = type;
  m_FadeIn = intime;
  if (ShowsWindow(type)) {
    m_FadeStay = staytime;
    m_FadeOut = outtime;
  }
  FadeIn(m_Type, m_FadeIn, true);
}

// A show without a Begin has nothing to fade: it warns and closes at once.
void GUIFadeWindow::onShow(const ObjectArray& /*Param*/) {
  StartShow();
  GLog::LogWarning("GUIFadeWindow : the fade needs its type and time");
  FadeIn(eType::None, 0, true);
}

void GUIFadeWindow::onClose() {
  Reset();
  SetNoticePause(false);
  GUIWindow::onClose();
}

void GUIFadeWindow::onUpdate() {
  if (!ShowsWindow(m_Type)) return;
  GUIWindow::onUpdate();
  // The guard counts from the start of the fade-in: one begun at 100 s uncovers at the first
  // update after 110 s. The state test keeps later updates from restarting an uncovering already
  // under way.
  if (engine::Time::realtimeSinceStartup() - m_StartTime > AUTO_TIME && m_State != eState::FadeOut) FadeOut();
}

bool GUIFadeWindow::onBack() {
  GUIWindow::onBack();
  // The base's answer is ignored; true keeps the back key here, where GUIWndFade answers false to
  // pass it on.
  return true;
}

// One pause at most: a second show while shown holds no second pause, so one
// close always lets the notices go on.
void GUIFadeWindow::BindNoticePause(NoticePause pause) { g_noticePause = pause; }

void GUIFadeWindow::SetNoticePause(bool pause) {
  if (pause == m_bNoticePaused) return;
  // The flag changes only when the hook accepts, so a pause that no queue took is not given back
  // later.
  if (!g_noticePause || !g_noticePause(engine::ShortTypeName<GUIFadeWindow>(), pause)) return;
  m_bNoticePaused = pause;
}

// -- fades

void GUIFadeWindow::FadeIn(eType type, float intime, bool isCallEnd) {
  float from = 0, to = 1;
  engine::Action completion;
  auto colour = [this](const engine::Color& c) {
    if (engine::Sprite* spr = m_Spr.Get()) spr->SetColor(c);
  };
  switch (type) {
    case eType::BlackIn:
    case eType::BlackOut:
    case eType::WhiteIn:
    case eType::WhiteOut: {
      const bool black = type == eType::BlackIn || type == eType::BlackOut;
      colour(black ? engine::Color::black() : engine::Color::white());
      // BlackOut, for example, makes this false, so alpha runs from 1 to 0 and uncovers; BlackIn
      // runs from 0 to 1.
      const bool covering = type == eType::BlackIn || type == eType::WhiteIn;
      from = covering ? 0.0f : 1.0f;
      to = covering ? 1.0f : 0.0f;
      completion = engine::Action::Bind(this, &GUIFadeWindow::CloseMyWindow);
      break;
    }
    case eType::UIShowBlack:
    case eType::UIShowWhite:
      colour(type == eType::UIShowBlack ? engine::Color::black() : engine::Color::white());
      // from and to keep their 0 and 1 here, so the screen is covered by the time StartFadeOut
      // runs.
      completion = engine::Action::Bind(this, &GUIFadeWindow::StartFadeOut);
      m_StartTime = engine::Time::realtimeSinceStartup();
      break;
    default:
      // Nothing to fade: a transparent modal window left open would swallow
      // every touch, so it closes at once.
      GLog::LogWarning("Default");
      CloseMyWindow();
      return;
  }
  m_State = eState::FadeIn;
  // Without the completion nothing follows the tween's end: the state stays FadeIn and the window
  // stays open.
  m_Alpha.Begin(intime, from, to, isCallEnd ? completion : engine::Action{}, 0);
}

void GUIFadeWindow::StartFadeOut() {
  // With no show event the screen stays covered until the guard in onUpdate uncovers it.
  if (m_ShowEvent.empty()) return;
  // Over a copy: a callback may show the fade window again, which resets it.
  const auto callbacks = m_ShowEvent;
  const ObjectArray params = m_Params;
  GUIWindowBase* wnd = nullptr;
  // A null from the last callback discards the windows returned before it, and the uncovering then
  // starts at once.
  for (const auto& callback : callbacks) wnd = callback(params);
  m_Window.Reset(wnd);
  if (wnd) {
    m_State = eState::Stay;
    if (!wnd->IsVisible()) {
      // The window is not visible yet, so the cover stays until this callback, TryFadeOut or the
      // guard starts the uncovering.
      wnd->AddFadeCallBack([this] { FadeOut(); });
      return;
    }
  }
  FadeOut();
}

void GUIFadeWindow::FadeOut() { FadeOut(m_FadeOut); }

void GUIFadeWindow::FadeOut(float time) {
  m_State = eState::FadeOut;
  m_Alpha.Begin(time, 1, 0, engine::Action::Bind(this, &GUIFadeWindow::CloseFadeOut), 0);
  // Takes back the callback left in StartFadeOut, so a window that becomes visible after the guard
  // or TryFadeOut has acted does not start the uncovering again.
  if (GUIWindowBase* wnd = m_Window.Get()) wnd->RemoveFadeCallBack();
}

bool GUIFadeWindow::TryFadeOut(GUIWindowBase* wnd) {
  // Only the window stored by StartFadeOut may uncover; Reset forgets it, so a window from an
  // earlier show is refused.
  if (!wnd || wnd != m_Window.Get()) return false;
  FadeOut();
  return true;
}

void GUIFadeWindow::CloseMyWindow() { CloseWindow(false); }

void GUIFadeWindow::CloseFadeOut() {
  Reset();
  CloseWindow(false);
}

void GUIFadeWindow::Reset() {
  m_State = eState::None;
  m_Window.Reset();
  m_Type = eType::None;
  m_FadeIn = 0.2f;
  m_FadeStay = 1.0f;
  m_FadeOut = 0.2f;
  m_Params.clear();
  m_ShowEvent.clear();
  m_Alpha.Reset();
}
