/*
 * Runs two timed HUD banners, each from an alpha tween and a coroutine that waits beside it. The
 * quest title fades in, waits in FadeOutStep and starts a second tween whose end calls HideTitle.
 * The notice starts its fade at once and lets HideLater clean up. Each keeps the handle of its
 * waiting coroutine, so that the wait can be stopped.
 */
#include "ui/quest/GUIQuest_Title.h"

#include "engine/widgets/Widget.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {
// The caller's pointer is cleared even when the effect manager is gone, so no stale effect is
// held.
void RemoveFx(std::shared_ptr<GUIFx>& fx) {
  if (fx && GUIFxMgr::IsSafe()) GUIFxMgr::Get()->Remove(fx);
  fx.reset();
}
}  // namespace

void GUIQuest_Title::OnDisable() {
  // The wait is stopped with the object, so it cannot start a fade-out on a banner that is no
  // longer shown.
  StopStep();
  if (engine::Widget* bg = m_BG.Get()) bg->gameObject()->SetActive(false);
}

void GUIQuest_Title::UpdateData(const std::string& text, bool isStart) {
  // An inactive banner may still hold effects or a wait from its last use; these are cleared
  // before the new texts go in.
  if (!gameObject()->activeSelf()) HideTitle();
  const std::string line = GLocalizeMgr::Get()->FindByUIString(isStart ? Type_UIGameString::Quset_HUD_StartInfo
                                                                      : Type_UIGameString::Quest_HUD_EndInfo);
  if (engine::GameObject* start = m_Start.Get()) start->SetActive(isStart);
  if (engine::GameObject* end = m_End.Get()) end->SetActive(!isStart);
  engine::Widget* bg = m_BG.Get();
  if (bg) bg->gameObject()->SetActive(true);
  if (GUIKavraFont* title = m_Title.Get()) title->SetText(text);
  m_AlphaCtrl.Begin(bg ? bg->gameObject() : nullptr, m_FadeInTime, 0.0f, 1.0f, {}, 0.0f);
  m_CoroutineBegin = StartCoroutine(FadeOutStep());
  if (GUIKavraFont* sub = m_TitleSub.Get()) sub->SetText(line);
}

engine::Routine GUIQuest_Title::FadeOutStep() {
  co_await engine::WaitForSeconds{m_FadeInTime + m_HoldTime};
  // The wait is over, so the handle is dropped and StopStep has nothing left to stop.
  m_CoroutineBegin = {};
  // The tween ends m_FadeOutTime later, when the banner may be gone, so its callback looks the
  // banner up again.
  engine::Ref<GUIQuest_Title> self(this);
  m_AlphaCtrl.Begin(m_FadeOutTime, 1.0f, 0.0f,
                    [self] {
                      if (GUIQuest_Title* banner = self.Get()) banner->HideTitle();
                    },
                    0.0f);
}

void GUIQuest_Title::StopStep() {
  if (m_CoroutineBegin) StopCoroutine(m_CoroutineBegin);
  m_CoroutineBegin = {};
}

void GUIQuest_Title::HideTitle() {
  RemoveFx(m_Fx);
  RemoveFx(m_FxBG);
  StopStep();
  if (engine::Widget* bg = m_BG.Get()) bg->gameObject()->SetActive(false);
}

void GUINoticeBase::Awake() {
  // The tween is bound to the title's object here, which is why Begin in Show names no object.
  if (GUIKavraFont* title = m_Title.Get()) m_AlphaCtrl.Initialze(title->gameObject(), engine::TweenStyle::Once);
}

void GUINoticeBase::Show(const std::string& title) {
  GUIKavraFont* label = m_Title.Get();
  if (!label) return;
  label->gameObject()->SetActive(true);
  // The old effect is removed first, as m_Fx holds only one and would lose track of it.
  RemoveFx(m_Fx);
  if (GUIFxMgr::IsSafe())
    m_Fx = GUIFxMgr::Get()->AddFx(label, "EF_UI_HUD_Quest_Start", -1, false, GUIFxMgr::eZLayer::eMax);
  label->SetText(title);
  m_AlphaCtrl.Begin(kFadeTime, 1.0f, 0.0f, {}, 0.0f);
  // A new notice restarts the wait: shown again after 1 s, the label goes at 3.1 s, not at 2.1 s.
  if (m_Hide) StopCoroutine(m_Hide);
  m_Hide = StartCoroutine(HideLater());
}

engine::Routine GUINoticeBase::HideLater() {
  // Waits 0.1 s longer than the 2 s fade, so the label is switched off only after it has faded
  // out.
  co_await engine::WaitForSeconds{kShowTime};
  m_Hide = {};
  RemoveFx(m_Fx);
  if (GUIKavraFont* label = m_Title.Get()) label->gameObject()->SetActive(false);
}
