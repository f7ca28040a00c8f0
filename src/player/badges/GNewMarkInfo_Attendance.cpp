/*
 * Keeps the attendance flag and mirrors it into the top bar's option badge through the registry.
 */
#include "player/badges/GNewMarkInfo_Attendance.h"

#include "player/badges/GNewMarkInfo_TopOption.h"
#include "player/badges/GNewMarkMgr.h"

void GNewMarkInfo_Attendance::OnAddNewData(const std::any&) {
  if (GNewMarkMgr* marks = GNewMarkMgr::Get())
    marks->OnAddNewData(NewMarkType::TopBarOption, GNewMarkInfo_TopOption::eBrother::GeneralAttendance);
  // Set even without a registry, so the badge's own state does not depend on the top bar.
  m_IsNew = true;
}

void GNewMarkInfo_Attendance::OnRemoveNewData(const std::any&) {
  if (GNewMarkMgr* marks = GNewMarkMgr::Get())
    marks->OnRemoveNewData(NewMarkType::TopBarOption, GNewMarkInfo_TopOption::eBrother::GeneralAttendance);
  m_IsNew = false;
}
