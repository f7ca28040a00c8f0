/*
 * Presents three on/off settings as pairs of toggles. Refresh draws all pairs from the current
 * settings on creation and on each show, while a tap handler redraws only its own pair and stores
 * the new value through GGameSetting.
 */
#include "ui/lobby/options/GUIGamePlay.h"

#include "account/GDPCtrl.h"
#include "core/GGameSetting.h"
#include "ui/widgets/button/GUIMainOptionToggle.h"

namespace {
// Sets the two toggles to opposite states: with value false, the off toggle gets OnBtn and the on
// toggle gets OffBtn. Each is checked for null separately, so a missing one does not keep the
// other from being drawn.
void SetPair(const GUIGamePlay::Toggle& on, const GUIGamePlay::Toggle& off, bool value) {
  if (GUIMainOptionToggle* t = on.Get()) value ? t->OnBtn() : t->OffBtn();
  if (GUIMainOptionToggle* t = off.Get()) value ? t->OffBtn() : t->OnBtn();
}
}  // namespace

void GUIGamePlay::onCreate() {
  GUIWndBase::onCreate();
  Refresh();
}

void GUIGamePlay::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  Refresh();
}

// Only draws; nothing is written back to the settings from here.
void GUIGamePlay::Refresh() {
  const GGameSetting::Values& s = GGameSetting::Current();
  SetPair(m_BGMSound_On, m_BGMSound_Off, s.m_BGMSound);
  SetPair(m_EffectSound_On, m_EffectSound_Off, s.m_EffectSound);
  SetPair(m_Vibe_On, m_Vibe_Off, s.m_Vibe);
}

void GUIGamePlay::OnBGMSound_On() {
  SetPair(m_BGMSound_On, m_BGMSound_Off, true);
  GGameSetting::SetBGMSound(true);
}
void GUIGamePlay::OnBGMSound_Off() {
  SetPair(m_BGMSound_On, m_BGMSound_Off, false);
  GGameSetting::SetBGMSound(false);
}
void GUIGamePlay::OnEffectSound_On() {
  SetPair(m_EffectSound_On, m_EffectSound_Off, true);
  GGameSetting::SetEffectSound(true);
}
void GUIGamePlay::OnEffectSound_Off() {
  SetPair(m_EffectSound_On, m_EffectSound_Off, false);
  GGameSetting::SetEffectSound(false);
}
void GUIGamePlay::OnVibe_On() {
  SetPair(m_Vibe_On, m_Vibe_Off, true);
  GGameSetting::SetVibe(true);
}
void GUIGamePlay::OnVibe_Off() {
  SetPair(m_Vibe_On, m_Vibe_Off, false);
  GGameSetting::SetVibe(false);
}

void GUIGamePlay::OnPushSetting() {
  if (GDPCtrl* sdk = GDPCtrl::Get()) sdk->OnExec(eDPClassType::PushSetting);
}
