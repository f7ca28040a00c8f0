#pragma once
// Rank brackets a ranking reward is given for; the better the bracket, the higher the value.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_RankingOrder : int32_t {
  None = 0,
  LeagueReward = 1,
  Rank10Rate = 2,
  Rank1Rate = 3,
  Rank51100 = 4,
  Rank1150 = 5,
  Rank410 = 6,
  Rank3 = 7,
  Rank2 = 8,
  Rank1 = 9,
  Max = 10,
};
G_ENUM_NAMES(Type_RankingOrder)
