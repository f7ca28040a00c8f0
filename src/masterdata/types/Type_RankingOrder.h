#pragma once
// Rank brackets a ranking reward is given for; the better the bracket, the higher the value.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_RANKING_ORDER_VALUES(X) \
  X(None, 0) \
  X(LeagueReward, 1) \
  X(Rank10Rate, 2) \
  X(Rank1Rate, 3) \
  X(Rank51100, 4) \
  X(Rank1150, 5) \
  X(Rank410, 6) \
  X(Rank3, 7) \
  X(Rank2, 8) \
  X(Rank1, 9) \
  X(Max, 10)
G_ENUM(Type_RankingOrder, int32_t, G_TYPE_RANKING_ORDER_VALUES)
