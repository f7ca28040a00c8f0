/*
 * Keeps a working copy of three device switches while the options are open. Enabling the object
 * reads them from the settings; each toggle flips its copy, stores it and redraws the marks
 * through Refresh. The two ways out both close the surrounding window through the window manager.
 */
#include "ui/hud/GUIBFOption.h"

#include "core/GGameSetting.h"
#include "engine/widgets/InterfaceCamera.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GUIWindowBFOption.h"
#include "ui/hud/GUIWindowGiveUp.h"

void GUIBFOption::OnEnable() {
  GUIWndBase::OnEnable();
  const auto& settings = GGameSetting::Current();
  m_OnBGM = settings.m_BGMSound;
  m_OnEffect = settings.m_EffectSound;
  m_OnVibrate = settings.m_Vibe;
  Refresh();
}

void GUIBFOption::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  engine::InterfaceCamera::SetSelectedObject(gameObject());
}

// The marks mean "off", hence the negation: toggling m_OnBGM from true to false stores false and
// turns BGMMute on. A mark that is not set is skipped.
void GUIBFOption::Refresh() {
  if (engine::GameObject* mark = BGMMute.Get()) mark->SetActive(!m_OnBGM);
  if (engine::GameObject* mark = EffectMute.Get()) mark->SetActive(!m_OnEffect);
  if (engine::GameObject* mark = Vibe.Get()) mark->SetActive(!m_OnVibrate);
}

void GUIBFOption::OnToggleBGM() {
  m_OnBGM = !m_OnBGM;
  GGameSetting::SetBGMSound(m_OnBGM);
  Refresh();
}

void GUIBFOption::OnToggleEffect() {
  m_OnEffect = !m_OnEffect;
  GGameSetting::SetEffectSound(m_OnEffect);
  Refresh();
}

void GUIBFOption::OnToggleVibrate() {
  m_OnVibrate = !m_OnVibrate;
  GGameSetting::SetVibe(m_OnVibrate);
  Refresh();
}

void GUIBFOption::OnGiveUp() {
  if (!GUIMgr::IsSafe()) return;
  // The options close first, so the two popups do not stand open together.
  GUIMgr::Get()->CloseUI<GUIWindowBFOption>(false);
  GUIMgr::Get()->ShowUI<GUIWindowGiveUp>();
}

void GUIBFOption::OnExit() {
  if (GUIMgr::IsSafe()) GUIMgr::Get()->CloseUI<GUIWindowBFOption>(false);
}
