#pragma once
// Rows of the table "Reward_RankingFame": the rewards of the fame ranking. RankingRewardType
// is a Type_RankingReward value, RankingOrder the Type_RankingOrder bracket of a
// bracket row; the item of the player's own job is shown. Popups list the rows by descending ID.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/tables/DBC_SharedColumns.h"

#define DBC_Reward_RankingFame_COLUMNS(COL, LANG) \
  DBC_RANKING_REWARD_COLUMNS_(COL, LANG)          \
  LANG(Script)

class DBC_Reward_RankingFame : public DBC_Row<DBC_Reward_RankingFame> {
  DBC_TABLE(DBC_Reward_RankingFame)
};
