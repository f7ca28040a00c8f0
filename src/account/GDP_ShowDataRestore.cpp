/*
 * Opens the restore screen and records a successful restore in msg and the log.
 */
#include "account/GDP_ShowDataRestore.h"

#include "account/DPAccount.h"
#include "account/DPResult.h"

void GDP_ShowDataRestore::OnBegin(const std::any& arg1, const std::any& arg2) {
  GDPClassType::OnBegin(arg1, arg2);
  if (m_Account) m_Account->ShowDataRestore(Listener<IDPListener>());
}

void GDP_ShowDataRestore::OnResult(const DPResult& result) {
  // Failures and answers with other tags leave msg unchanged and are not logged.
  if (result.errorCode != 0 || result.requestTag != DPRequestTypeTag::DPRequestTypeDataRestore) return;
  msg = "데이터 복원 완료 후 처리 로직" + result.ToJsonText();
  LogOutcome("GDP_ShowDataRestore", "데이터 복원 완료 후 처리 로직", result);
}
