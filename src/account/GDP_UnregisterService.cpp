/*
 * Ends the account's registration through the SDK, keeps the outcome in msg and logs it.
 */
#include "account/GDP_UnregisterService.h"

#include "account/DPAccount.h"
#include "account/DPResult.h"

void GDP_UnregisterService::OnBegin(const std::any& arg1, const std::any& arg2) {
  GDPClassType::OnBegin(arg1, arg2);
  if (m_Account) m_Account->UnregisterService(Listener<IDPListener>());
}

void GDP_UnregisterService::OnResult(const DPResult& result) {
  if (result.requestTag != DPRequestTypeTag::DPRequestTypeUnregisterSVC) return;
  const int32_t code = result.errorCode;
  // The SDK is asked only about a non-zero code; without an account object such a code counts as a
  // plain failure.
  const bool authCrash = code != 0 && m_Account && m_Account->isAuthCrashError(code);
  // An auth crash returns to the login screen just as success does; only the logged outcome
  // differs.
  if (code == 0 || authCrash) {
    const char* outcome = code == 0 ? "SUCCESS" : "AUTH CRASH";
    msg = outcome + result.ToJsonText();
    LogOutcome("GDP_UnregisterService", outcome, result);
    ReturnToLogin();
    return;
  }
  msg = "FAILED" + result.ToJsonText();
  LogOutcome("GDP_UnregisterService", "FAILED", result);
  ShowAlert(kMessageTitle, msg, {});
}
