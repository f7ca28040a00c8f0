/*
 * Shows an incoming duel request and sends the answer to it. Begin stores the proposal in m_Data
 * and starts the timer and the gauge; onUpdate declines when the timer ends or auto play runs.
 * m_Data marks an open proposal: without it the update and both buttons do nothing more, and
 * onClose clears it.
 */
#include "ui/social/GUIPvpModePopup.h"

#include "combat/auto/GAutoPlayMgr.h"
#include "engine/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "net/GTCPSender.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/widgets/GUIKavraFont.h"

using namespace GUISocialUtil;

void GUIPvpModePopup::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  m_Data.reset();
}

void GUIPvpModePopup::Begin(const NDPvp& proposal) {
  m_Data = proposal;
  const NDPvp& d = *m_Data;
  const std::string sender = Escaped(d.Sender.value_or(""));
  SetText(NameLabel, sender);
  SetText(PvpRecord, UIText(Type_UIGameString::Mode_Duel_PopUp_Record, d.Win, d.Lose, d.PvPScore));
  SetText(ATK, UIText(Type_UIGameString::CharMenu_UserInfo_ApValue, d.ATK));
  SetText(DEF, UIText(Type_UIGameString::CharMenu_UserInfo_DpValue, d.DEF));
  SetText(describeLabel, UIText(Type_UIGameString::Mode_Duel_PopUp_DuelPropose, sender));
  PortraitInit();
  ShowIcon(d.AvatarArmor, d.Job, d.Level);
  m_Timer.Start(static_cast<float>(WaitTime));
  // Cleared before the new gauge is added, so a second Begin does not pile one on the last.
  m_Gauge.ClearGauge(this);
  if (engine::Sprite* gauge = timerGauge.Get()) {
    m_Gauge.AddGaugeForLevel(
        gauge, m_MaxGaugeWidth, 1, 1, WaitTime, static_cast<float>(WaitTime),
        [ref = engine::Ref<GUIPvpModePopup>(this)](int index, int percent) {
          if (GUIPvpModePopup* popup = ref.Get()) popup->ShowRemainTime(index, percent);
        },
        false);
    m_Gauge.FullGauge();
    m_Gauge.SetMaterialCount2(0, 0);
    m_Gauge.SetGauge2(this, 0);
  }
}

void GUIPvpModePopup::PortraitInit() {
  // The portrait control is set up once and reused by later proposals; onClose only closes it.
  if (!m_PortraitUICtrl.m_IsInit) m_PortraitUICtrl.Initialize(1);
  m_PortraitPath = GUIPrefab_Ctrl::GetPath(GUIPrefab_Base::eType::Face_Player_SmallCircle);
  SetActive(m_PortraitDummy, false);
}

void GUIPvpModePopup::ShowIcon(int32_t avatarArmor, int32_t job, int32_t level) {
  engine::Widget* dummy = m_PortraitDummy.Get();
  if (!dummy) return;
  dummy->gameObject()->SetActive(true);
  m_PortraitUICtrl.Show(m_PortraitPath, dummy->gameObject(), false, ObjectArray{avatarArmor, job, false, level});
}

void GUIPvpModePopup::ShowRemainTime(int, int percent) {
  // Whole-number division drops the fraction and the added 1 makes up for it: with WaitTime 5, 50
  // percent gives 2 + 1 = 3, and anything under 20 percent shows 1.
  SetText(remainTimeLabel,
          UIText(Type_UIGameString::Mode_Duel_PopUp_DuelProposeTime, WaitTime * percent / 100 + 1));
}

void GUIPvpModePopup::onUpdate() {
  GUIWndBase::onUpdate();
  if (!m_Data) return;
  if (GAutoPlayMgr::IsRunning() || m_Timer.IsFinish()) OnDecline();
}

void GUIPvpModePopup::CloseShell() {
  if (GUIWndBase* owner = m_Owner.Get()) owner->CloseWindow(false);
}

void GUIPvpModePopup::OnAccept() {
  if (!m_Data) return;
  m_Timer.Stop();
  // SenderId is read before CloseShell, since onClose empties m_Data.
  GTCPSender::Pvp_RequestAccept(m_Data->SenderId);
  CloseShell();
}

void GUIPvpModePopup::OnDecline() {
  if (!m_Data) return;
  m_Timer.Stop();
  GTCPSender::Pvp_RequestDecline(m_Data->SenderId);
  CloseShell();
}

// Sends no answer itself; clearing m_Data keeps a late update or button press from sending one.
void GUIPvpModePopup::onClose() {
  m_Data.reset();
  m_Timer.Stop();
  m_Gauge.ClearGauge(this);
  m_PortraitUICtrl.Close();
  GUIWndBase::onClose();
}
