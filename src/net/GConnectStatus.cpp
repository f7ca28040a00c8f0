/*
 * Connection events become either a login request, a question to the player or a final alert. A
 * plain disconnect uses the interface's message box and can be recovered from; the server's
 * refusals go through ShowErrorAlert to the native dialog, whose OK quits. Logging in again reuses
 * the LoginID kept in the running engine's session.
 */
#include "net/GConnectStatus.h"

#include "core/GLog.h"
#include "core/GSeams.h"
#include "core/GUtil_Env.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "net/GAlertMessageBoxMgr.h"
#include "net/GNetBindings.h"
#include "net/GTCPSender.h"
#include "net/KavraEngine.h"
#include "net/protocol/records/AuthMessages.h"

GConnectStatus::Session& GConnectStatus::Current() { return engine::Engine::CurrentServiceState<Session>(); }

void GConnectStatus::OnConnect() { GTCPSender::Login(Current().LoginID); }

void GConnectStatus::OnDisconnect() {
  // Without a message box the disconnect is only logged, and no reconnect is offered.
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get()) {
    box->Show(
        MessageBoxType::OK_Cancel, Type_UIGameString::Confirm, kDisconnectText,
        [] {
          // The hook is looked up when the button is pressed, not when the box opens, and may be
          // unset.
          if (NetBindings().reconnect) NetBindings().reconnect();
        },
        &GUtil::AppQuitRes);
  }
  GLog::Log("Disconnect");
}

void GConnectStatus::ShowErrorAlert(const char* text) {
  if (GAlertMessageBoxMgr* alert = GAlertMessageBoxMgr::Get())
    alert->Show(MessageBoxType::Only_OK, kErrorTitle, text, &ApplicationStop);
}

void GConnectStatus::OnDisconnectByServer() { ShowErrorAlert(kDisconnectByServerText); }

void GConnectStatus::OnDisconnectByServerUserLimit() { ShowErrorAlert(kUserLimitText); }

void GConnectStatus::OnConnectFail() { ShowErrorAlert(kConnectFailText); }

void GConnectStatus::ApplicationStop() { engine::Application::Quit(); }

void GConnectStatus::GameServerLoginAgain() {
  // The launcher's hook comes first: if it returns true it has taken over the login, and the
  // direct web login is skipped.
  if (NetBindings().launcherLoginAgain && NetBindings().launcherLoginAgain()) return;
  LogInAgainUnlessConnected();
}

void GConnectStatus::LogInAgainUnlessConnected() {
  KavraEngine* e = KavraEngine::Current();
  // A missing engine counts as not connected, so the login goes ahead.
  if (e && e->IsConnected()) return;
  // The wait is set before the request goes out, so that it is already in place when an answer
  // arrives.
  if (NetBindings().setLoginWait) NetBindings().setLoginWait(true);
  NDAuth auth;
  // LoginID is empty until a login has set it.
  auth.Id = Current().LoginID;
  GTCPSender::WebLogin(auth);
}
