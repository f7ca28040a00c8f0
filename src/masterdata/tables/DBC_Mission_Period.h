#pragma once
// Rows of the table "Mission_Period": one mission each, found by the mission's
// id from the server. MissionValue is the target (for TrainRoomClear the id of a
// training-room field); -1 in MissionOrder, MissionDetail or MissionValue
// withdraws the row from the client. The reward columns of the player's own job
// are read.
// MissionOrder 0 marks the summary mission of a period (1 daily, 2 weekly,
// 3 monthly).

#include "masterdata/store/DBC_Base.h"
#include "masterdata/tables/DBC_MissionColumns.h"

#define DBC_Mission_Period_COLUMNS(COL, LANG) \
  DBC_MISSION_KIND_COLUMNS_(COL, LANG)        \
  COL(int32_t, Weekday)                       \
  COL(int32_t, MissionOrder)                  \
  DBC_MISSION_TEXT_COLUMNS_(COL, LANG)        \
  DBC_MISSION_REWARD_COLUMNS_(COL, LANG)

class DBC_Mission_Period : public DBC_Row<DBC_Mission_Period> {
  DBC_TABLE(DBC_Mission_Period)
};
