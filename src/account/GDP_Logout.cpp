/*
 * Signs out through the SDK and sorts the answer into three outcomes, each kept in msg and logged.
 */
#include "account/GDP_Logout.h"

#include "account/DPAccount.h"
#include "account/DPResult.h"
#include "net/GTCPSender.h"

void GDP_Logout::OnBegin(const std::any& arg1, const std::any& arg2) {
  GDPClassType::OnBegin(arg1, arg2);
  if (m_Account) m_Account->Logout(Listener<IDPListener>());
}

void GDP_Logout::OnResult(const DPResult& result) {
  if (result.requestTag != DPRequestTypeTag::DPRequestTypeLogout) return;
  const int32_t code = result.errorCode;
  // Success and an auth crash both end the session. Any other failure, or a non-zero code without
  // an account object, only shows msg and leaves the session running.
  if (code == 0) {
    msg = "SUCCESS" + result.ToJsonText();
    LogOutcome("GDP_Logout", "SUCCESS", result);
    GTCPSender::GameExit();
  } else if (m_Account && m_Account->isAuthCrashError(code)) {
    msg = "AUTH CRASH" + result.ToJsonText();
    LogOutcome("GDP_Logout", "AUTH CRASH", result);
    GTCPSender::GameExit();
  } else {
    msg = "FAILED" + result.ToJsonText();
    LogOutcome("GDP_Logout", "FAILED", result);
    ShowAlert(kMessageTitle, msg, {});
  }
}
