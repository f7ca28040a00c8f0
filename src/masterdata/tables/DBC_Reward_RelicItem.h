#pragma once
// Rows of the table "Reward_RelicItem": the contents of the relic groups. The server draws
// the rewards; the client reads none of the columns.

#include "masterdata/store/DBC_Base.h"

#define DBC_Reward_RelicItem_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                              \
  COL(int32_t, RewardGroup)                     \
  COL(int32_t, RewardGrade)                     \
  COL(int32_t, RewardItem)                      \
  COL(int32_t, ItemCount)                       \
  COL(int32_t, RewardCard)                      \
  COL(int32_t, Chance)

class DBC_Reward_RelicItem : public DBC_Row<DBC_Reward_RelicItem> {
  DBC_TABLE(DBC_Reward_RelicItem)
};
