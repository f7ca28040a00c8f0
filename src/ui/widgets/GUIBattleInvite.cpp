/*
 * Begin stores the leader and the start stamp, onUpdate redraws the countdown, and either answer
 * sends the stored leader id and closes the window. m_InviteStart gates the countdown: accepting,
 * declining and closing all clear it, so the timeout sends nothing once the player has answered.
 */
#include "ui/widgets/GUIBattleInvite.h"

#include <cmath>

#include "core/GLog.h"
#include "engine/Time.h"
#include "masterdata/enumtables/DBC_Type_DifficultyBattle.h"
#include "masterdata/tables/DBC_Field.h"
#include "net/GTCPSender.h"
#include "net/protocol/records/StageMessages.h"
#include "ui/framework/GUIMgr.h"
#include "ui/stage/entry/GUIEntryCommonPopUpWindow.h"
#include "stage/entry/GEntryCommonStageMgr.h"

void GUIBattleInvite::Begin(uint32_t leader, const std::string& name, int32_t fieldId) {
  m_InviteStart = true;
  m_CurTime = 0;
  m_StartTime = engine::Time::realtimeSinceStartup();
  m_MyLeader = leader;
  SetInviteText(name, fieldId);
}

// A missing field or difficulty row leaves the previous text in place. The countdown runs all the
// same, because Begin has already started it.
void GUIBattleInvite::SetInviteText(const std::string& name, int32_t fieldId) {
  const DBC_Field* field = DBC_Field::GetById(fieldId);
  if (!field) {
    GLog::LogWarning("Field is Empty. Id : {0}", fieldId);
    return;
  }
  const DBC_Type_DifficultyBattle* difficulty = DBC_Type_DifficultyBattle::GetById(field->Difficulty);
  if (!difficulty) {
    GLog::LogWarning("DBC_Type_DifficultyBattle is Empty. Id : {0}", field->Difficulty);
    return;
  }
  if (GUIKavraFont* context = m_Context.Get())
    context->SetText(Type_UIGameString::Party_Social_JoinRequest_PopUp_Message, name, field->StageTitle(),
                     difficulty->Name(), field->MinLevel);
}

void GUIBattleInvite::onUpdate() {
  GUIWndBase::onUpdate();
  if (!m_InviteStart) return;
  m_CurTime = engine::Time::realtimeSinceStartup() - m_StartTime;
  const float remaining = MAXTIME - m_CurTime;
  // With 9.5 seconds left floor(10.5) shows 10, with 0.4 left floor(1.4) shows 1; 0 appears only
  // once the limit has been passed.
  if (GUIKavraFont* time = m_Time.Get())
    time->SetText(Type_UIGameString::Party_Social_PlayerWaiting_PopUp_WaitTime,
                  static_cast<int>(std::floor(remaining + 1)));
  if (GUIGageBase* gage = m_Gage.Get()) gage->UpdateData(remaining, true, MAXTIME);
  if (remaining <= 0) Decline();
}

void GUIBattleInvite::Decline() {
  m_InviteStart = false;
  NDStageJoinCancel data;
  data.Leader = m_MyLeader;
  GTCPSender::CommonEntryJoinCancel(data);
  CloseWindow(false);
}

void GUIBattleInvite::OnAccept() {
  m_InviteStart = false;
  NDStageJoinAccept data;
  data.Leader = m_MyLeader;
  GTCPSender::CommonEntryJoinAccept(data);
  // The popup is left to the entry manager's callback. The lambda captures nothing, so it does not
  // depend on this window, which closes next.
  if (GEntryCommonStageMgr* entry = GEntryCommonStageMgr::Get()) entry->UpdateAct = [] { Recv_JoinAccept(); };
  CloseWindow(false);
}

void GUIBattleInvite::Recv_JoinAccept() {
  if (GUIMgr::IsSafe()) GUIMgr::Get()->ShowUI<GUIEntryCommonPopUpWindow>();
}

void GUIBattleInvite::onClose() {
  GUIWndBase::onClose();
  m_InviteStart = false;
}
