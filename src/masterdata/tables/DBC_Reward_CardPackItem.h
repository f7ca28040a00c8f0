#pragma once
// Rows of the table "Reward_CardPackItem": the cards of the card-pack groups. The server draws
// the rewards; the client reads none of the columns.

#include "masterdata/store/DBC_Base.h"

#define DBC_Reward_CardPackItem_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                                 \
  COL(int32_t, RewardGroup)                        \
  COL(int32_t, RewardGrade)                        \
  COL(int32_t, RewardCard)                         \
  COL(int32_t, Chance)

class DBC_Reward_CardPackItem : public DBC_Row<DBC_Reward_CardPackItem> {
  DBC_TABLE(DBC_Reward_CardPackItem)
};
