#pragma once
// Rows of the table "Guild_AttendanceReward": one per reward step of the guild
// attendance, listed in table order. AttendanceCount is the number of guild
// attendances that earns the step; the two items are item-table ids.

#include "masterdata/store/DBC_Base.h"

#define DBC_Guild_AttendanceReward_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                                    \
  COL(std::string, IconName)                          \
  COL(int32_t, AttendanceCount)                       \
  COL(int32_t, RewardItem01)                          \
  COL(int32_t, Count01)                               \
  COL(int32_t, RewardItem02)                          \
  COL(int32_t, Count02)

class DBC_Guild_AttendanceReward : public DBC_Row<DBC_Guild_AttendanceReward> {
  DBC_TABLE(DBC_Guild_AttendanceReward)
};
