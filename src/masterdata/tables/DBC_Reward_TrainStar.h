#pragma once
// Rows of the table "Reward_TrainStar": the steps of the training-star reward;
// ID is the step number, 1 to the row count. StarNumber is the training stars
// the step needs.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/tables/DBC_RewardStep.h"
#include "masterdata/tables/DBC_SharedColumns.h"

#define DBC_Reward_TrainStar_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                              \
  COL(int32_t, OrderValue)                      \
  COL(int32_t, StarNumber)                      \
  DBC_JOB_REWARD_ITEM_COLUMNS_(COL, LANG)       \
  LANG(Reward)                                  \
  LANG(Script)

class DBC_Reward_TrainStar : public DBC_Row<DBC_Reward_TrainStar> {
  DBC_TABLE(DBC_Reward_TrainStar)

  // The number of steps: the row count. A step is found by its ID (GetById).
  static int64_t StepCount() { return RawCount(); }
};
