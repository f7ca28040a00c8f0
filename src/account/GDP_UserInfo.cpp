/*
 * Asks the account for its user information and acts on the answer. OnBegin sends the request, and
 * OnResult sorts the answers by request tag, because the same object also listens for the logout
 * it may start itself. OnUserInfo checks for errors first and then for an empty serial; past both,
 * it starts the web login and reports to the tracking services. OnOwnLogout is reached after an
 * auth crash, and its alerts all quit the game.
 */
#include "account/GDP_UserInfo.h"

#include "account/DPAccount.h"
#include "account/DPResult.h"
#include "account/GCrashReporter.h"
#include "account/GDlAdsMgr.h"
#include "account/GTapjoyIndicator.h"
#include "core/GFormat.h"
#include "core/GUtil_Prefs.h"
#include "net/GConnectStatus.h"
#include "net/GTCPSender.h"
#include "net/KavraEngine.h"
#include "net/protocol/records/AuthMessages.h"

namespace {
constexpr const char* kNoSerialText = "계정 정보를 받지 못했습니다. 다시 시도해 주세요.";
constexpr const char* kAuthErrorText = "인증오류";
}  // namespace

void GDP_UserInfo::OnBegin(const std::any& arg1, const std::any& arg2) {
  GDPClassType::OnBegin(arg1, arg2);
  if (m_Account) m_Account->GetUserInfo(Listener<IDPListener>());
}

void GDP_UserInfo::OnResult(const DPResult& result) {
  if (result.requestTag == DPRequestTypeTag::DPRequestTypeGetUserInfo) OnUserInfo(result);
  else if (result.requestTag == DPRequestTypeTag::DPRequestTypeLogout) OnOwnLogout(result);
}

void GDP_UserInfo::OnUserInfo(const DPResult& result) {
  const int32_t code = result.errorCode;
  if (code != 0) {
    if (m_Account && m_Account->isAuthCrashError(code)) {
      msg = "AUTH CRASH" + result.ToJsonText();
      LogOutcome("GDP_UserInfo", "AUTH CRASH", result);
      // Shows no alert here: the logout's answer comes back through OnResult with the logout tag,
      // and OnOwnLogout tells the player.
      m_Account->Logout(Listener<IDPListener>());
      return;
    }
    msg = "FAILED" + result.ToJsonText();
    LogOutcome("GDP_UserInfo", "FAILED", result);
    ShowRetryAlert(FailureText(result));
    return;
  }
  const std::string dpsn = result.ReadText({"result", "dpsn"});
  if (dpsn.empty()) {
    // Without a serial there is nothing to log in with.
    msg = "FAILED" + result.ToJsonText();
    LogOutcome("GDP_UserInfo", "FAILED (no dpsn)", result);
    ShowRetryAlert(kNoSerialText);
    return;
  }
  msg = "SUCCESS" + result.ToJsonText();
  const std::string dpaCode = result.ReadText({"result", "dpaCode"});
  KavraEngine* engine = KavraEngine::Current();
  // With a connected engine the login and the user ids are skipped, while the cohort variable and
  // the funnel step below still run.
  if (!engine || !engine->IsConnected()) {
    GConnectStatus::Current().DpaCode = dpaCode;
    GConnectStatus::Current().LoginID = dpsn;
    NDAuth auth;
    auth.Id = dpsn;
    GTCPSender::WebLogin(auth);
    GTapjoyIndicator::SetUserID(dpaCode);
    if (GDlAdsMgr* ads = GDlAdsMgr::Get()) ads->SetUserID(dpaCode);
    GCrashReporter::SetUserName(dpaCode);
  }
  // 1 is told as "agree" and any other number as "disagree".
  GTapjoyIndicator::SetUserCohortVariable(kPushCohortVariable,
                                          result.ReadInt({"result", "pushAgree"}) == 1 ? "agree" : "disagree");
  if (GUtil_Prefs::GetInt(kFunnelPref, 0) == 0) {
    // Set before the events go out and whether or not an ad manager exists, so a later success on
    // this device skips the whole block.
    GUtil_Prefs::SetInt(kFunnelPref, 1);
    GTapjoyIndicator::TrackEvent("NewUserFunnel", "03_DPSNComplete", 0);
    if (GDlAdsMgr* ads = GDlAdsMgr::Get()) ads->SendREGISTRATION();
  }
  LogOutcome("GDP_UserInfo", "SUCCESS", result);
}

// The logout that follows an auth crash: whatever it answers, the game ends.
void GDP_UserInfo::OnOwnLogout(const DPResult& result) {
  const int32_t code = result.errorCode;
  if (code == 0) {
    msg = "SUCCESS" + result.ToJsonText();
    ShowAlert(kErrorTitle, kAuthErrorText, &QuitApplication);
    return;
  }
  if (m_Account && m_Account->isAuthCrashError(code)) {
    // Shows just the error code and text here, where the failure below shows the whole answer.
    msg = GFormat::Format("errorCode:{0} msg:{1}", result.ToJsonText({"errorCode"}), result.ToJsonText({"errorText"}));
    ShowAlert(kErrorTitle, msg, &QuitApplication);
    return;
  }
  msg = "FAILED" + result.ToJsonText();
  ShowAlert(kMessageTitle, msg, &QuitApplication);
}
