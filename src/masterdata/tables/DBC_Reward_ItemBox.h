#pragma once
// Rows of the table "Reward_ItemBox": the contents of the item-box groups. The server draws
// the rewards; the client reads none of the columns.

#include "masterdata/store/DBC_Base.h"

#define DBC_Reward_ItemBox_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                            \
  COL(int32_t, RewardGroup)                   \
  COL(int32_t, RewardItem)                    \
  COL(int32_t, ItemCount)                     \
  COL(int32_t, RewardCard)

class DBC_Reward_ItemBox : public DBC_Row<DBC_Reward_ItemBox> {
  DBC_TABLE(DBC_Reward_ItemBox)
};
