#pragma once
// The five season rankings and the two kinds of ranking reward.

#include <cstdint>

enum class RankType : int32_t {
  BP = 0,
  Train = 1,
  Raid = 2,
  Arena = 3,
  Fame = 4,
};

enum class Reward_Type : int32_t {
  RewardRise = 0,  // for rising in the ranking
  RewardRank = 1,  // for the rank reached
};
