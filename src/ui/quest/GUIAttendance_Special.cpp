/*
 * Supplies the event calendar to GUIAttendance_BaseFrame, counting days with EventCount. SetTile
 * is not overridden, so the base's empty version leaves the title text alone.
 */
#include "ui/quest/GUIAttendance_Special.h"

#include <algorithm>

#include "masterdata/tables/DBC_Reward_AttendanceEvent.h"
#include "net/protocol/records/QuestMessages.h"
#include "player/GUserDataMgr.h"
#include "player/badges/GNewMarkMgr.h"
#include "ui/widgets/notice/GNoticePopupMgr.h"

GUIAttendance_Special::GUIAttendance_Special() {
  m_PrefabSmall = SMALL_VIP;
  m_PrefabBig = BIG_VIP;
}

void GUIAttendance_Special::onClose() {
  GUIAttendance_BaseFrame::onClose();
  if (GNewMarkMgr* marks = GNewMarkMgr::IfExists()) marks->OnRemoveNewData(NewMarkType::EventAttendance);
  if (!m_IsPopUp) return;
  // Dropped before the notice is completed, so one popup show completes it once.
  m_IsPopUp = false;
  if (GNoticePopupMgr* notices = GNoticePopupMgr::Get()) notices->OnEventAttendanceComplete();
  if (GUserDataMgr::IsSafe()) GUserDataMgr::Get()->SaveAttendRecord(GUserDataMgr::LoginRecord::Flags::Event, true);
}

void GUIAttendance_Special::Clear() {
  GUIAttendance_BaseFrame::Clear();
  m_Data.clear();
}

void GUIAttendance_Special::UpdateClear() {
  const auto* users = GUserDataMgr::GetIfSafe();
  if (users && users->AttendanceInfo) m_ClearIndex = users->AttendanceInfo->EventCount;
}

void GUIAttendance_Special::InitData(const std::any& rows) {
  const auto* list = std::any_cast<std::vector<const DBC_Reward_AttendanceEvent*>>(&rows);
  if (!list) return;
  // The smaller of the two counts keeps the end inside the list: 4 rows copy 4, 28 rows copy 6.
  // The window passes them sorted by day, so the cut drops the latest days.
  m_Data.assign(list->begin(), list->begin() + std::min<ptrdiff_t>(list->size(), MAX_AMOUNT));
  for (const DBC_Reward_AttendanceEvent* row : m_Data) {
    if (!row) continue;
    // Chooses only the template, as 6 % 6 is 0 while days 1 to 5 leave a remainder. The grid stays
    // the small one, in step with the GridOfDay override that places the receive effect.
    const bool big = row->OrderValue % MAX_AMOUNT == 0;
    AddSlot(big ? m_PrefabBig : m_PrefabSmall, m_SmallGrid.Get(),
            big ? "Alloc Failed : Attendance/Attendance_BigSlot2.path "
                : "Alloc Failed : Attendance/Attendance_SmallSlot.path ",
            row->OrderValue, row->Script(), row->Reward_Icon);
  }
}
