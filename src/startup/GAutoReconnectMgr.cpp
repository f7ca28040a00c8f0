/*
 * Drives an automatic login after a lost connection, as a small state machine made of a target
 * mode, a running flag and a wait timer. Reconnect picks the target and starts the wait, Update
 * notices its end and StartRun sends the login. Later network and scene events call back in to
 * retry, choose the character or finish.
 */
#include "startup/GAutoReconnectMgr.h"

#include "core/GLog.h"
#include "core/GSeams.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "net/GConnectStatus.h"
#include "net/GTCPSender.h"
#include "net/KavraEngine.h"
#include "net/protocol/records/AuthMessages.h"
#include "player/GUserDataMgr.h"
#include "startup/GMainModeMgr.h"
#include "startup/GStartupWindows.h"

namespace {

eModeType CurrentMode() {
  GMainModeMgr* modes = GMainModeMgr::Get();
  return modes ? modes->GetCurrentMode() : eModeType::None;
}

// OpenField is not in this set; Reconnect tests for it separately.
bool IsCombatField(eModeType m) {
  switch (m) {
    case eModeType::TutorialField:
    case eModeType::BattleField:
    case eModeType::RaidField:
    case eModeType::TrainField:
    case eModeType::PVPField:
    case eModeType::WeekdayField:
    case eModeType::ArenaField:
      return true;
    default:
      return false;
  }
}

}  // namespace

void GAutoReconnectMgr::Reconnect() {
  if (KavraEngine* e = KavraEngine::Get()) e->Disconnect();
  eModeType mode = CurrentMode();
  if (IsCombatField(mode) || mode == eModeType::OpenField) {
    // The timer is not started on this path, so nothing more happens until AutoRejoin is called;
    // the flag already marks a reconnection as running.
    if (mode == eModeType::TutorialField) {
      m_TargetMode = eModeType::CharacterSelect;
      m_IsAutoStart = true;
      if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
        box->Show(MessageBoxType::Only_OK, Type_UIGameString::Confirm, kTutorialText);
      return;
    }
    // Combat fields are not rejoined directly: a loss in RaidField, for example, leads back to
    // OpenField.
    m_TargetMode = eModeType::OpenField;
  } else {
    m_TargetMode = mode;
  }
  AutoRejoin();
}

void GAutoReconnectMgr::AutoRejoin() {
  ShowWindow();
  m_WaitTimer.Start(kWaitSeconds, 0);
  m_IsAutoStart = true;
}

void GAutoReconnectMgr::Update() {
  if (m_WaitTimer.IsStart() && m_WaitTimer.IsFinish()) {
    // Stopped before StartRun, so one wait starts one login and not one per frame.
    m_WaitTimer.Stop();
    StartRun();
  }
}

void GAutoReconnectMgr::StartRun() {
  if (m_TargetMode == eModeType::Login) {
    // The login page owns the login in this mode: hand it back rather than
    // leave the window up with nothing going on.
    StartFail();
    GConnectStatus::GameServerLoginAgain();
  } else if (GConnectStatus::Current().LoginID.empty()) {
    GLog::LogWarning("Reconnection without a login id");
    StartFail();
    GConnectStatus::OnConnectFail();
  } else {
    if (GUserDataMgr* user = GUserDataMgr::Get()) user->LoginWait = true;
    NDAuth auth;
    auth.Id = GConnectStatus::Current().LoginID;
    GTCPSender::WebLogin(auth);
  }
  // Runs on all three paths above, also after the attempt was given up.
  if (GMainModeMgr* modes = GMainModeMgr::Get()) modes->CleanupRes();
}

// Unlike Finish, this leaves the target mode and the timer as they are.
void GAutoReconnectMgr::StartFail() {
  CloseWindow();
  m_IsAutoStart = false;
}

void GAutoReconnectMgr::ReTry() { m_WaitTimer.Start(kWaitSeconds, 0); }

void GAutoReconnectMgr::Finish() {
  CloseWindow();
  m_IsAutoStart = false;
  m_TargetMode = eModeType::None;
  m_WaitTimer.Stop();
}

// Selecting a player does not end the reconnection; the flag and window stay until Finish is
// called. Only the return to character selection finishes here.
void GAutoReconnectMgr::RecvPlayerList(uint32_t playerId) {
  if (m_TargetMode != eModeType::CharacterSelect) {
    GTCPSender::PlayerSelect(playerId);
  } else {
    GMainModeMgr::Get()->ChangeMode(eModeType::CharacterSelect);
    Finish();
  }
}

void GAutoReconnectMgr::ShowWindow() {
  m_WindowShown = true;
  GStartupWindows::Get().ShowReconnect();
}

void GAutoReconnectMgr::CloseWindow() {
  m_WindowShown = false;
  GStartupWindows::Get().CloseReconnect();
}
