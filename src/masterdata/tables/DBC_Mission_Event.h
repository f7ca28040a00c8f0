#pragma once
// Rows of the table "Mission_Event": one mission each, found by the mission's
// id from the server. MissionValue is the target (for TrainRoomClear the id of a
// training-room field); -1 in MissionOrder, MissionDetail or MissionValue
// withdraws the row from the client. The reward columns of the player's own job
// are read.
// A chain is the rows of one GroupID, Grade rising with ID.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/tables/DBC_MissionColumns.h"

#define DBC_Mission_Event_COLUMNS(COL, LANG) \
  DBC_MISSION_KIND_COLUMNS_(COL, LANG)       \
  COL(int32_t, MissionOrder)                 \
  COL(int32_t, GroupID)                      \
  COL(int32_t, Grade)                        \
  DBC_MISSION_TEXT_COLUMNS_(COL, LANG)       \
  DBC_MISSION_REWARD_COLUMNS_(COL, LANG)

class DBC_Mission_Event : public DBC_Row<DBC_Mission_Event> {
  DBC_TABLE(DBC_Mission_Event)
};
