#pragma once
// Rows of the table "Reward_RankingGuild": the rewards of the guild ranking. RankingRewardType
// is a Type_RankingReward value, RankingOrder the Type_RankingOrder bracket of a
// bracket row; the item of the player's own job is shown. Nothing in the client
// reads the table.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/tables/DBC_SharedColumns.h"

#define DBC_Reward_RankingGuild_COLUMNS(COL, LANG) \
  DBC_RANKING_REWARD_COLUMNS_(COL, LANG)

class DBC_Reward_RankingGuild : public DBC_Row<DBC_Reward_RankingGuild> {
  DBC_TABLE(DBC_Reward_RankingGuild)
};
