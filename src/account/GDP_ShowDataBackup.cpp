/*
 * Opens the backup screen and, once a backup succeeds, moves on to the restore command.
 */
#include "account/GDP_ShowDataBackup.h"

#include "account/DPAccount.h"
#include "account/DPResult.h"
#include "account/GDPCtrl.h"

void GDP_ShowDataBackup::OnBegin(const std::any& arg1, const std::any& arg2) {
  GDPClassType::OnBegin(arg1, arg2);
  if (m_Account) m_Account->ShowDataBackup(Listener<IDPListener>());
}

void GDP_ShowDataBackup::OnResult(const DPResult& result) {
  // A failed backup ends here, so the restore screen opens only after a success with the backup's
  // own tag.
  if (result.errorCode != 0 || result.requestTag != DPRequestTypeTag::DPRequestTypeDataBackup) return;
  msg = "데이터 백업 완료 후 처리 로직" + result.ToJsonText();
  LogOutcome("GDP_ShowDataBackup", "데이터 백업 완료 후 처리 로직", result);
  if (GDPCtrl* ctrl = GDPCtrl::Get()) ctrl->OnExec(eDPClassType::ShowDataRestore);
}
