/*
 * Runs a result screen's show as two separate timed chains, one for the front flash and one for
 * the pop-up, and keeps a handle to each in a member. onShow starts them after clearing what an
 * earlier show left, and onClose cuts them through the same EndShowEffects, so pending steps do
 * not outlive the screen. The text setters stand apart from this and report whether their label
 * could be addressed.
 */
#include "ui/widgets/GUIResult_Window.h"

#include "core/GUtil_Scene.h"
#include "engine/audio/AudioSource.h"
#include "presentation/sound/GBgmMgr.h"
#include "presentation/sound/GSoundMgr.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/effect/GUIWindowGUIEffectTop.h"

namespace {
constexpr GUIWindowBase::eZLayer kBesideWidget = GUIWindowBase::eZLayer::eMax;
constexpr int kCommonSpecular = 1;  // the front effect part's flash
}  // namespace

void GUIResult_Window::onInitialize() {
  GUIWndBase::onInitialize();
  // The pop-up starts inactive and is left to the alpha fade that CallPopUp begins.
  if (engine::GameObject* popup = m_ResPopUp.Get()) popup->SetActive(false);
  for (const auto& label : m_SubTitles) GUtil::UGIsNull(label, "m_SubTitles has Some Null");
}

void GUIResult_Window::onShow(const ObjectArray& Param) {
  if (GBgmMgr::IsSafe()) GBgmMgr::Get()->Pause(true);
  GUIWndBase::onShow(Param);
  // A show over a visible screen starts afresh: its flashes and steps replace the
  // earlier ones instead of running beside them.
  EndShowEffects();
  // Every show waits again before leaving is allowed.
  m_CanBack = false;
  if (GSoundMgr* sound = GSoundMgr::Get())
    m_SoundFx.Reset(sound->Play(GPathUtil::Get()->m_Sound_UI + "SO_Ui_Common_Effect_01", false, -1));
  if (GUIFxMgr* fx = GUIFxMgr::Get()) m_FxBG = fx->AddFx(m_BGWidget.Get(), "EF_UI_Flash_BG", false, false, kBesideWidget);
  if (GUIMgr* ui = GUIMgr::Get())
    ui->OpenUI<GUIWindowGUIEffectTop>([](GUIWindowGUIEffectTop& w) { w.Begin(kCommonSpecular); });
  m_CoroutineFx = StartCoroutine(CallFront());
  m_CoroutinePopup = StartCoroutine(CallPopUp(1.5f));
}

engine::Routine GUIResult_Window::CallFront() {
  co_await engine::WaitForSeconds{2.0f};
  if (GUIFxMgr* fx = GUIFxMgr::Get()) m_FxFront = fx->AddFx(m_FrontWidget.Get(), "EF_UI_Flash", true, false, kBesideWidget);
  // The routine has run to its end, so the handle is emptied and EndShowEffects finds nothing to
  // stop.
  m_CoroutineFx = engine::Coroutine();
}

engine::Routine GUIResult_Window::CallPopUp(float time) {
  co_await engine::WaitForSeconds{0.5f};
  if (engine::GameObject* popup = m_ResPopUp.Get()) m_AlphaCtrl.Begin(popup, time, 0, 1, nullptr, 0);
  // The handle now names the next step, so EndShowEffects can still stop the wait. The fade begun
  // above runs inside that wait: with the defaults it spans 0.5 s to 2 s after the show, and
  // leaving opens at 3.5 s.
  m_CoroutinePopup = StartCoroutine(CallPopUp2());
}

engine::Routine GUIResult_Window::CallPopUp2() {
  co_await engine::WaitForSeconds{m_CanBackWaitTime};
  m_CanBack = true;
  m_CoroutinePopup = engine::Coroutine();
}

void GUIResult_Window::onClose() {
  GUIWndBase::onClose();
  if (GBgmMgr::IsSafe()) GBgmMgr::Get()->Pause(false);
  if (GUIMgr* ui = GUIMgr::Get())
    if (auto* front = ui->GetUI<GUIWindowGUIEffectTop>()) ui->CloseUI(front, false);
  if (m_ResPopUp) m_AlphaCtrl.End();
  EndShowEffects();
  if (engine::AudioSource* sound = m_SoundFx.Get()) sound->Stop();
  m_SoundFx.Reset();
}

void GUIResult_Window::EndShowEffects() {
  // Walked by address so that the members themselves are emptied, even when the effect manager is
  // gone.
  for (std::shared_ptr<GUIFx>* fx : {&m_FxBG, &m_FxFront}) {
    if (*fx && GUIFxMgr::IsSafe()) GUIFxMgr::Get()->Remove(*fx);
    fx->reset();
  }
  for (engine::Coroutine* routine : {&m_CoroutineFx, &m_CoroutinePopup}) {
    if (routine->IsValid()) StopCoroutine(*routine);
    *routine = engine::Coroutine();
  }
}

bool GUIResult_Window::SetTitle(const std::string& context) {
  GUIKavraFont* title = m_Title.Get();
  if (!title) return false;
  title->SetText(context);
  return true;
}

bool GUIResult_Window::SetSubTitle(const std::string& context, int idx) {
  // With two labels, 0 and 1 pass while -1 and 2 give false. An empty reference inside the range
  // still gives true, though no text is set.
  if (idx < 0 || static_cast<size_t>(idx) >= m_SubTitles.size()) return false;
  if (GUIKavraFont* label = m_SubTitles[static_cast<size_t>(idx)].Get()) label->SetText(context);
  return true;
}

bool GUIResult_Window::SetExplain(const std::string& context) {
  GUIKavraFont* explain = m_Explain.Get();
  if (!explain) return false;
  explain->SetText(context);
  return true;
}
