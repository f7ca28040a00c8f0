#pragma once
// Rows of the table "Reward_LotteryBoxItem": the contents of the lottery-box
// groups. The rows of a box are those whose RewardGroup is the RewardGroup of the
// box's item row; their RewardItem ids are shown while the box opens.

#include "masterdata/store/DBC_Base.h"

#define DBC_Reward_LotteryBoxItem_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                                   \
  COL(int32_t, RewardGroup)                          \
  COL(int32_t, RewardGrade)                          \
  COL(int32_t, RewardItem)                           \
  COL(int32_t, ItemCount)                            \
  COL(int32_t, Chance)

class DBC_Reward_LotteryBoxItem : public DBC_Row<DBC_Reward_LotteryBoxItem> {
  DBC_TABLE(DBC_Reward_LotteryBoxItem)
};
