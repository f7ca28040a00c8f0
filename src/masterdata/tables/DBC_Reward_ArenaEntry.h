#pragma once
// Rows of the table "Reward_ArenaEntry": the steps of the arena-entry reward;
// the rows with ID above 0 are the steps, numbered by EntryOrder from 1.
// EntryCount is the entries the step needs.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/tables/DBC_RewardStep.h"
#include "masterdata/tables/DBC_SharedColumns.h"

#define DBC_Reward_ArenaEntry_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                               \
  COL(int32_t, EntryOrder)                       \
  COL(int32_t, EntryCount)                       \
  DBC_JOB_REWARD_ITEM_COLUMNS_(COL, LANG)

class DBC_Reward_ArenaEntry : public DBC_Row<DBC_Reward_ArenaEntry> {
  DBC_TABLE(DBC_Reward_ArenaEntry)

  // The number of steps: the rows with ID above 0.
  static int64_t StepCount();
  // The row of a step number (EntryOrder); null when there is none.
  static const DBC_Reward_ArenaEntry* FindStep(int32_t entryOrder);
};
