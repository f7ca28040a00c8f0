#pragma once
// Rows of the table "Reward_RankingScrimmage": the rewards of the scrimmage ranking. RankingRewardType
// is a Type_RankingReward value, RankingOrder the Type_RankingOrder bracket of a
// bracket row; the item of the player's own job is shown. Nothing in the
// client reads the table.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/tables/DBC_SharedColumns.h"

#define DBC_Reward_RankingScrimmage_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                                     \
  COL(int32_t, RewardGroup)                            \
  COL(int32_t, RankingRewardType)                      \
  COL(int32_t, RankingOrder)                           \
  COL(int32_t, LeagueCategory)                         \
  COL(int32_t, LeagueType)                             \
  DBC_JOB_REWARD_ITEM_COLUMNS_(COL, LANG)

class DBC_Reward_RankingScrimmage : public DBC_Row<DBC_Reward_RankingScrimmage> {
  DBC_TABLE(DBC_Reward_RankingScrimmage)
};
