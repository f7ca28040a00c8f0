// The web login: the request, its reply and its failure.

#include "masterdata/tables/GUtil_Server.h"
#include "net/GAlertMessageBoxMgr.h"
#include "net/GConnectStatus.h"
#include "net/GNetPlayMgr.h"
#include "net/GNetBindings.h"
#include "net/GTCPSender.h"
#include "net/KavraEngine.h"
#include "net/KavraError.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/records/AuthMessages.h"

namespace {
// Shared title of the alert boxes in this flow; the Korean text means "Message".
constexpr const char* kTitle = "메세지";

// Does nothing while the binding is unset, so the login handlers can call it unconditionally.
void SetLoginWait(bool wait) {
  if (NetBindings().setLoginWait) NetBindings().setLoginWait(wait);
}
}

void GTCPSender::WebLogin(const NDAuth& data) {
  // Every login road (the account's user information, the developer login, a
  // repeated login) goes through here: the id it logs in with is the account's.
  if (data.Id) GConnectStatus::Current().LoginID = *data.Id;
  // A reply goes to RecvWebLogin and a failed request to ResultWebLoginFail. Without a manager
  // nothing is sent and neither handler is registered, though LoginID has already been updated.
  if (GNetPlayMgr* m = GNetPlayMgr::Get())
    m->RequestCommand<NDAuth, NDAuthResult>(data, &GTCPSender::RecvWebLogin, &GTCPSender::ResultWebLoginFail);
}

void GTCPSender::RecvWebLogin(const NDAuthResult& data) {
  GAlertMessageBoxMgr* alert = GAlertMessageBoxMgr::Get();
  // The full server is tested before the general error case because it alone offers another login
  // attempt besides stopping the application.
  if (data.ReturnCode == static_cast<int32_t>(ErrorCode::MaxLimitUser)) {
    if (KavraEngine* e = KavraEngine::Get()) e->Disconnect();
    if (alert)
      alert->Show(MessageBoxType::OK_Cancel, kTitle, GUtil::FindErrorMsg(data.ReturnCode),
                  &GConnectStatus::GameServerLoginAgain, &GConnectStatus::ApplicationStop);
    return;
  }
  // Other positive codes are errors that end in stopping the application; a code of 0 is no error
  // and goes on to the connection.
  if (data.ReturnCode > 0) {
    if (alert)
      alert->Show(MessageBoxType::Only_OK, kTitle, GUtil::FindErrorMsg(data.ReturnCode),
                  &GConnectStatus::ApplicationStop);
    SetLoginWait(false);
    return;
  }
  // The login data is handed over before Connect, so it is in place before anything the game
  // connection brings.
  if (NetBindings().setFirstLogin) NetBindings().setFirstLogin(data.FirstLogin);
  if (NetBindings().initTutorialLog) NetBindings().initTutorialLog(data.TutorialLog);
  // The address, port and session key all come from the web reply, so the game connection cannot
  // be opened before it.
  if (KavraEngine* e = KavraEngine::Get()) e->Connect(data.Ip, data.Port, data.SessionKey);
}

// Handles a request that failed without a usable reply; the message is looked up from the error's
// own code, and the wait is ended even when there is no alert manager.
void GTCPSender::ResultWebLoginFail(const KavraError& error) {
  if (GAlertMessageBoxMgr* alert = GAlertMessageBoxMgr::Get())
    alert->Show(MessageBoxType::Only_OK, kTitle, GUtil::FindErrorMsg(error.ErrorCode), &GConnectStatus::ApplicationStop);
  SetLoginWait(false);
}
