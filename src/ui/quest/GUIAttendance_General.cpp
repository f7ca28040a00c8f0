/*
 * Supplies the daily calendar to GUIAttendance_BaseFrame: the slot templates, the title for the
 * type, the day count from the player's record and one slot per row. Closing first lets the base
 * empty the frame, then settles the badge and the login notice.
 */
#include "ui/quest/GUIAttendance_General.h"

#include "core/GLog.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Reward_Attendance.h"
#include "net/protocol/records/QuestMessages.h"
#include "player/GUserDataMgr.h"
#include "player/badges/GNewMarkMgr.h"
#include "ui/widgets/notice/GNoticePopupMgr.h"
#include "ui/widgets/GUIKavraFont.h"

GUIAttendance_General::GUIAttendance_General() {
  m_PrefabSmall = SMALL_GENERAL;
  m_PrefabBig = BIG_GENERAL;
}

void GUIAttendance_General::onClose() {
  GUIAttendance_BaseFrame::onClose();
  if (GNewMarkMgr* marks = GNewMarkMgr::IfExists()) marks->OnRemoveNewData(NewMarkType::Attendance);
  // The badge is removed on every close, the rest only for a popup. The flag is dropped before the
  // calls below, so a second close without a new show does not complete the notice again.
  if (!m_IsPopUp) return;
  m_IsPopUp = false;
  if (GNoticePopupMgr* notices = GNoticePopupMgr::Get()) notices->OnAttendanceComplete();
  if (GUserDataMgr::IsSafe()) GUserDataMgr::Get()->SaveAttendRecord(GUserDataMgr::LoginRecord::Flags::Normal, true);
}

// The base onClose reaches this override through its virtual call, so m_Data is already empty when
// onClose above continues.
void GUIAttendance_General::Clear() {
  GUIAttendance_BaseFrame::Clear();
  m_Data.clear();
}

void GUIAttendance_General::SetTile(int32_t type) {
  GUIKavraFont* title = m_Title.Get();
  switch (type) {
    case 1:
      if (title) title->SetText(GLocalizeMgr::Get()->FindByUIString(Type_UIGameString::Attendance_NormalTitle));
      break;
    case 2:
      if (title) title->SetText(GLocalizeMgr::Get()->FindByUIString(Type_UIGameString::Attendance_MembershipTitle));
      break;
    // Only logged: the title keeps its earlier text and the show goes on.
    default: GLog::LogWarning("Have Some Attandance Type"); break;
  }
}

void GUIAttendance_General::UpdateClear() {
  const auto* users = GUserDataMgr::GetIfSafe();
  // Without a record m_ClearIndex keeps its last value, which is 10 in a new frame.
  if (users && users->AttendanceInfo) m_ClearIndex = users->AttendanceInfo->Count;
}

void GUIAttendance_General::InitData(const std::any& rows) {
  // The cast needs exactly the vector type that RowsOf returns; anything else leaves the calendar
  // without slots.
  const auto* list = std::any_cast<std::vector<const DBC_Reward_Attendance*>>(&rows);
  if (!list) return;
  m_Data = *list;
  for (const DBC_Reward_Attendance* row : m_Data) {
    if (!row) continue;
    // Same rule as GridOfDay in the base, which must agree with it: days 7 and 14 are big, day 8
    // is small.
    const bool big = row->OrderValue % 7 == 0;
    AddSlot(big ? m_PrefabBig : m_PrefabSmall, big ? m_BigGrid.Get() : m_SmallGrid.Get(),
            big ? "Alloc Failed : Attendance/Attendance_BigSlot.path " : "Alloc Failed : Attendance/Attendance_SmallSlot.path ",
            row->OrderValue, row->Script(), row->Reward_Icon);
  }
}
