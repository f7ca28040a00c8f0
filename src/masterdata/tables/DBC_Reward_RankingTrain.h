#pragma once
// Rows of the table "Reward_RankingTrain": the rewards of the training ranking. RankingRewardType
// is a Type_RankingReward value, RankingOrder the Type_RankingOrder bracket of a
// bracket row; the item of the player's own job is shown. Popups list the rows by descending ID.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/tables/DBC_SharedColumns.h"

#define DBC_Reward_RankingTrain_COLUMNS(COL, LANG) \
  DBC_RANKING_REWARD_COLUMNS_(COL, LANG)           \
  LANG(Script)

class DBC_Reward_RankingTrain : public DBC_Row<DBC_Reward_RankingTrain> {
  DBC_TABLE(DBC_Reward_RankingTrain)
};
