/*
 * Opens the SDK's sign-in screen and handles its answer: the tag is checked first, then the error
 * code. GDP_LinkAccount shares the tag check, so a change to the accepted tags affects both
 * commands.
 */
#include "account/GDP_Login.h"

#include "account/DPAccount.h"
#include "account/DPErrorCode.h"
#include "account/DPResult.h"
#include "account/GDPCtrl.h"

// Matches exact values, not a range: 9991 and 9992 are accepted, while 9993 falls to the default
// and is refused.
bool GDP_Login::IsLoginTag(int32_t tag) {
  switch (tag) {
    case 0:
    case 9000:
    case 9987:
    case 9991:
    case 9992:
    case 9995:
    case 9996:
    case 9997:
    case 9998:
    case 9999:
      return true;
    default:
      return false;
  }
}

void GDP_Login::OnBegin(const std::any& arg1, const std::any& arg2) {
  GDPClassType::OnBegin(arg1, arg2);
  if (m_Account) m_Account->Login(Listener<IDPListener>());
}

void GDP_Login::OnResult(const DPResult& result) {
  if (!IsLoginTag(static_cast<int32_t>(result.requestTag))) {
    // An answer of another kind (the recovery's, say): the player starts again.
    ShowRetryAlert(ToString(result.requestTag));
    return;
  }
  const int32_t code = result.errorCode;
  if (code == static_cast<int32_t>(DPErrorCode::CODE_WITHDRAWAL_PROCESSING_BY_THE_USER)) {
    msg = "CODE_WITHDRAWAL_PROCESSING_BY_THE_USER" + result.ToJsonText();
    LogOutcome("GDP_Login", "CODE_WITHDRAWAL_PROCESSING_BY_THE_USER", result);
    // The same instance listens for the recovery, so that answer comes back through OnResult and
    // its tag check.
    if (m_Account) m_Account->RecoverUser(Listener<IDPListener>());
    return;
  }
  if (code != 0) {
    const std::string text = result.ToJsonText({"errorText"});
    msg = "FAILED" + text;
    ShowRetryAlert(text);
    return;
  }
  // Makes UserInfo the current command before msg is written. This instance stays in the
  // controller's type list, so it outlives the switch.
  if (GDPCtrl* ctrl = GDPCtrl::Get()) ctrl->OnExec(eDPClassType::UserInfo);
  msg = "SUCCESS" + result.ToJsonText();
  LogOutcome("GDP_Login", "SUCCESS", result);
}
