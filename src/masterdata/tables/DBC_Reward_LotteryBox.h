#pragma once
// Rows of the table "Reward_LotteryBox": the grades of the lottery-box groups. The server draws
// the rewards; the client reads none of the columns.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/tables/DBC_SharedColumns.h"

#define DBC_Reward_LotteryBox_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                               \
  DBC_GRADE_COLUMNS_(COL, LANG)

class DBC_Reward_LotteryBox : public DBC_Row<DBC_Reward_LotteryBox> {
  DBC_TABLE(DBC_Reward_LotteryBox)
};
