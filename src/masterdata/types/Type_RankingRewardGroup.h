/*
 * Three reward groups sit above the single kinds of Type_RankingReward. The numbers of the two
 * enums are unrelated and must not be cast across.
 */
#pragma once
// Groups of ranking rewards.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_RANKING_REWARD_GROUP_VALUES(X) \
  X(None, 0) \
  X(RankingOrderReward, 1) \
  X(RankingUpReward, 2) \
  X(RankingFirstReward, 3) \
  X(Max, 4)
G_ENUM(Type_RankingRewardGroup, int32_t, G_TYPE_RANKING_REWARD_GROUP_VALUES)
