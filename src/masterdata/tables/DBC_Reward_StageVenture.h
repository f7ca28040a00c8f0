#pragma once
// Rows of the table "Reward_StageVenture": the steps of the stage-entry reward
// of each open field, numbered by OrderValue from 1. RequireNumber is the
// entries the step needs and {0} of Script.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/tables/DBC_RewardStep.h"
#include "masterdata/tables/DBC_SharedColumns.h"

#define DBC_Reward_StageVenture_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                                 \
  COL(int32_t, OpenFieldID)                        \
  COL(int32_t, OrderValue)                         \
  COL(int32_t, RequireNumber)                      \
  DBC_JOB_REWARD_ITEM_COLUMNS_(COL, LANG)          \
  LANG(Script)

class DBC_Reward_StageVenture : public DBC_Row<DBC_Reward_StageVenture> {
  DBC_TABLE(DBC_Reward_StageVenture)

  // The number of steps of an open field (its rows).
  static int64_t StepCount(int32_t openFieldID);
  // The field's row of a step number; the first in table order when a number
  // repeats, null when there is none.
  static const DBC_Reward_StageVenture* FindStep(int32_t openFieldID, int32_t orderValue);
};
