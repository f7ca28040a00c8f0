#pragma once
// Rows of the table "Reward_StageStar": the steps of the stage-star reward of
// each open field; a field's rows are its steps, numbered by OrderValue from 1
// and standing in the table in step order. StarNumber is the stars the step
// needs and {0} of Script; Reward_<job> are content-text keys of the captions.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/tables/DBC_RewardStep.h"
#include "masterdata/tables/DBC_SharedColumns.h"

#define DBC_Reward_StageStar_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                              \
  COL(int32_t, OpenFieldID)                     \
  COL(int32_t, OrderValue)                      \
  COL(int32_t, StarNumber)                      \
  DBC_JOB_REWARD_ITEM_COLUMNS_(COL, LANG)       \
  COL(int32_t, Reward_Warrior)                  \
  COL(int32_t, Reward_Magician)                 \
  COL(int32_t, Reward_Assassin)                 \
  LANG(Script)

class DBC_Reward_StageStar : public DBC_Row<DBC_Reward_StageStar> {
  DBC_TABLE(DBC_Reward_StageStar)

  // The number of steps of an open field (its rows).
  static int64_t StepCount(int32_t openFieldID);
  // The field's row of a step number; the first in table order when a number
  // repeats, null when there is none.
  static const DBC_Reward_StageStar* FindStep(int32_t openFieldID, int32_t orderValue);
};
