#pragma once
// Rows of the table "Reward_Attendance": the days of the daily attendance
// (AttendanceType 1 normal, 2 VIP), laid out in ascending OrderValue from 1;
// Reward_Icon is the day's item icon texture and Script its reward text.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/tables/DBC_SharedColumns.h"

#define DBC_Reward_Attendance_COLUMNS(COL, LANG) \
  DBC_ATTENDANCE_REWARD_COLUMNS_(COL, LANG)

class DBC_Reward_Attendance : public DBC_Row<DBC_Reward_Attendance> {
  DBC_TABLE(DBC_Reward_Attendance)
};
