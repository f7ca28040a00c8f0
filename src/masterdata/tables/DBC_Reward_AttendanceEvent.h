#pragma once
// Rows of the table "Reward_AttendanceEvent": the days of the event attendance
// (AttendanceType 3), with the columns of Reward_Attendance.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/tables/DBC_SharedColumns.h"

#define DBC_Reward_AttendanceEvent_COLUMNS(COL, LANG) \
  DBC_ATTENDANCE_REWARD_COLUMNS_(COL, LANG)

class DBC_Reward_AttendanceEvent : public DBC_Row<DBC_Reward_AttendanceEvent> {
  DBC_TABLE(DBC_Reward_AttendanceEvent)
};
