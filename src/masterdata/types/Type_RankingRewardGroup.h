#pragma once
// Groups of ranking rewards.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_RankingRewardGroup : int32_t {
  None = 0,
  RankingOrderReward = 1,
  RankingUpReward = 2,
  RankingFirstReward = 3,
  Max = 4,
};
G_ENUM_NAMES(Type_RankingRewardGroup)
