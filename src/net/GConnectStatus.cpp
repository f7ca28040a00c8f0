#include "net/GConnectStatus.h"

#include "core/GLog.h"
#include "core/GSeams.h"
#include "core/GUtil_Env.h"
#include "core/GUtil_MessageBox.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "net/GAlertMessageBoxMgr.h"
#include "net/GAutoReconnectMgr.h"
#include "net/GTCPSender.h"
#include "net/KavraEngine.h"
#include "net/protocol/records/AuthMessages.h"
#include "player/GUserDataMgr.h"
#include "startup/GLauncherGameMgr.h"

GConnectStatus::Session& GConnectStatus::Current() { return engine::Engine::CurrentServiceState<Session>(); }

void GConnectStatus::OnConnect() { GTCPSender::Login(Current().LoginID); }

void GConnectStatus::OnDisconnect() {
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get()) {
    box->Show(
        MessageBoxType::OK_Cancel, Type_UIGameString::Confirm, kDisconnectText,
        [] {
          if (GAutoReconnectMgr* m = GAutoReconnectMgr::Get()) m->Reconnect();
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
  if (GLauncherGameMgr* launcher = GLauncherGameMgr::Get(); launcher && launcher->GameServerLoginAgain()) return;
  LogInAgainUnlessConnected();
}

void GConnectStatus::LogInAgainUnlessConnected() {
  KavraEngine* e = KavraEngine::Current();
  if (e && e->IsConnected()) return;
  if (GUserDataMgr* user = GUserDataMgr::Get()) user->LoginWait = true;
  NDAuth auth;
  auth.Id = Current().LoginID;
  GTCPSender::WebLogin(auth);
}
