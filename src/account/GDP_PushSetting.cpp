/*
 * Opens the SDK's push and SMS screen and passes the player's choice on to the analytics.
 */
#include "account/GDP_PushSetting.h"

#include "account/DPAccount.h"
#include "account/DPResult.h"
#include "account/GDPCtrl.h"
#include "account/GDP_UserInfo.h"
#include "account/GTapjoyIndicator.h"

void GDP_PushSetting::OnBegin(const std::any& arg1, const std::any& arg2) {
  if (GDPCtrl* ctrl = GDPCtrl::Get()) ctrl->SetLocale(DPLocale::KO_KR);
  GDPClassType::OnBegin(arg1, arg2);
  if (m_Account) m_Account->ShowPushNSms(Listener<IDPListener>());
}

void GDP_PushSetting::OnResult(const DPResult& result) {
  // A failed answer leaves the cohort variable as it was. After this test the off tag gives
  // "disagree", the on tag "agree", and other tags change nothing.
  if (result.errorCode != 0) return;
  if (result.requestTag == DPRequestTypeTag::DPRequestTypeOffPush)
    GTapjoyIndicator::SetUserCohortVariable(GDP_UserInfo::kPushCohortVariable, "disagree");
  else if (result.requestTag == DPRequestTypeTag::DPRequestTypeOnPush)
    GTapjoyIndicator::SetUserCohortVariable(GDP_UserInfo::kPushCohortVariable, "agree");
}
