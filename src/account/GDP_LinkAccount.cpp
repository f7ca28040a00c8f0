/*
 * Uses the same SDK sign-in call as GDP_Login, but to link an account. OnResult filters by tag,
 * then sorts the error code into withdrawal, other failure and success; unlike GDP_Login it starts
 * no further command.
 */
#include "account/GDP_LinkAccount.h"

#include "account/DPAccount.h"
#include "account/DPErrorCode.h"
#include "account/DPResult.h"
#include "account/GDPCtrl.h"
#include "account/GDP_Login.h"

namespace {
constexpr const char* kLinkedText = "계정 연동을 위하여 초기 화면 으로 이동 합니다.";
}

void GDP_LinkAccount::OnBegin(const std::any& arg1, const std::any& arg2) {
  if (GDPCtrl* ctrl = GDPCtrl::Get()) ctrl->SetLocale(DPLocale::KO_KR);
  GDPClassType::OnBegin(arg1, arg2);
  if (m_Account) m_Account->Login(Listener<IDPListener>());
}

void GDP_LinkAccount::OnResult(const DPResult& result) {
  const auto tag = static_cast<int32_t>(result.requestTag);
  // The guest tag is refused on its own, before any error code is read, so that answer causes
  // neither an alert nor a return to login.
  if (!GDP_Login::IsLoginTag(tag) || result.requestTag == DPRequestTypeTag::DPRequestTypeLoginWithGuest) return;
  const int32_t code = result.errorCode;
  // A withdrawal is only logged here; no alert is shown and no recovery is offered.
  if (code == static_cast<int32_t>(DPErrorCode::CODE_WITHDRAWAL_PROCESSING_BY_THE_USER)) {
    msg = "CODE_WITHDRAWAL_PROCESSING_BY_THE_USER" + result.ToJsonText();
    LogOutcome("GDP_LinkAccount", "CODE_WITHDRAWAL_PROCESSING_BY_THE_USER", result);
    return;
  }
  if (code != 0) {
    const std::string text = result.ToJsonText({"errorText"});
    msg = "FAILED" + text;
    ShowAlert("error", text, {});
    return;
  }
  ShowAlert(kMessageTitle, kLinkedText, &ReturnToLogin);
  msg = "SUCCESS" + result.ToJsonText();
  LogOutcome("GDP_LinkAccount", "SUCCESS", result);
}
