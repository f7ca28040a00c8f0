#pragma once
// Rows of the table "Reward_RankingArena": the rewards of the arena ranking. RankingRewardType
// is a Type_RankingReward value, RankingOrder the Type_RankingOrder bracket of a
// bracket row; the item of the player's own job is shown. LeagueType is the row's
// Type_League.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/tables/DBC_SharedColumns.h"

#define DBC_Reward_RankingArena_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                                 \
  COL(int32_t, RewardGroup)                        \
  COL(int32_t, RankingRewardType)                  \
  COL(int32_t, LeagueCategory)                     \
  COL(int32_t, RankingOrder)                       \
  COL(int32_t, LeagueType)                         \
  DBC_JOB_REWARD_ITEM_COLUMNS_(COL, LANG)          \
  LANG(Script)

class DBC_Reward_RankingArena : public DBC_Row<DBC_Reward_RankingArena> {
  DBC_TABLE(DBC_Reward_RankingArena)
};
