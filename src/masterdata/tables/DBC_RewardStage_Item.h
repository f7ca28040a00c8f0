#pragma once
// Rows of the table "RewardStage_Item": the contents of the stage-reward groups,
// with a chance for hot times. The server draws
// the rewards; the client reads none of the columns.

#include "masterdata/store/DBC_Base.h"

#define DBC_RewardStage_Item_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                              \
  COL(int32_t, RewardGroup)                     \
  COL(int32_t, RewardGrade)                     \
  COL(int32_t, RewardItem)                      \
  COL(int32_t, ItemCount)                       \
  COL(int32_t, RewardCard)                      \
  COL(int32_t, Chance)                          \
  COL(int32_t, HotTimeChance)

class DBC_RewardStage_Item : public DBC_Row<DBC_RewardStage_Item> {
  DBC_TABLE(DBC_RewardStage_Item)
};
