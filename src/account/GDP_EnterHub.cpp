/*
 * Enters the hub and picks the next step of the sign-in chain from the error code of the answer.
 * Success and auth crashes hand over to another command through GDPCtrl; the other branches end
 * here, with an alert or by giving the touch back.
 */
#include "account/GDP_EnterHub.h"

#include "account/DPAccount.h"
#include "account/DPErrorCode.h"
#include "account/DPResult.h"
#include "account/GDPCtrl.h"
#include "core/GLog.h"

namespace {
constexpr int32_t kMaintenance = -9;
constexpr const char* kMaintenanceText = "점검 시간 입니다. 게임을 종료합니다.";
}  // namespace

void GDP_EnterHub::OnBegin(const std::any& arg1, const std::any& arg2) {
  GDPClassType::OnBegin(arg1, arg2);
  if (!m_Account) return;
  m_Account->setLocale(DPLocale::KO_KR);
  m_Account->EnterHub(Listener<IDPListener>());
  GLog::Log("GDP_EnterHub");
}

void GDP_EnterHub::OnResult(const DPResult& result) {
  if (result.requestTag != DPRequestTypeTag::DPRequestTypeEnterHub) return;
  const int32_t code = result.errorCode;
  if (code == 0) {
    if (GDPCtrl* ctrl = GDPCtrl::Get()) ctrl->OnExec(eDPClassType::UserInfo);
    return;
  }
  // Tested before the general failure, which would show the retry alert instead of opening the
  // sign-in screen. Without an account object the code falls through to the checks below.
  if (m_Account && m_Account->isAuthCrashError(code)) {
    if (GDPCtrl* ctrl = GDPCtrl::Get()) ctrl->OnExec(eDPClassType::Login);
    return;
  }
  if (code == kMaintenance) {
    ShowAlert(kMessageTitle, kMaintenanceText, &QuitApplication);
    return;
  }
  // A refused permission gives the touch back without a message.
  if (code == static_cast<int32_t>(DPErrorCode::CODE_PERMISSION_DENIED)) {
    AllowLoginTouch();
    return;
  }
  // Any other failure: the player is told and may touch the login panel again.
  msg = "FAILED" + result.ToJsonText();
  LogOutcome("GDP_EnterHub", "FAILED", result);
  ShowRetryAlert(FailureText(result));
}
