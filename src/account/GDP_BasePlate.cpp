/*
 * Opens the SDK's plate with a small info record and logs the answer to a button press.
 */
#include "account/GDP_BasePlate.h"

#include "account/DPAccount.h"
#include "account/DPCSInfo.h"
#include "account/DPResult.h"
#include "account/GDPCtrl.h"

void GDP_BasePlate::OnBegin(const std::any& arg1, const std::any& arg2) {
  if (GDPCtrl* ctrl = GDPCtrl::Get()) ctrl->SetLocale(DPLocale::KO_KR);
  GDPClassType::OnBegin(arg1, arg2);
  if (!m_Account) return;
  DPCSInfo info;
  info.Add("GameID", "5");
  info.Add("ChracterName", "A");
  m_Account->ShowPlate(0, &info, Listener<IDPPlateListener>());
}

void GDP_BasePlate::OnActionPerformedResult(const DPResult& result) {
  // Failures and answers with another tag are dropped without a log line, so only a successful
  // button click is recorded.
  if (result.errorCode != 0 || result.requestTag != DPRequestTypeTag::DPRequestTypePlateButtonClick) return;
  LogOutcome("GDP_BasePlate", "plate button", result);
}
