/*
 * The rows after RankingOrder follow the board order of Type_Ranking, but Arena and Scrimmage take
 * two each. No fixed offset converts between them: RaidRanking 4 pairs with RaidUp 5, FameRanking
 * 7 with FameUp 10.
 */
#pragma once
// Kinds of ranking reward row.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_RANKING_REWARD_VALUES(X) \
  X(None, 0) \
  X(RankingOrder, 1) \
  X(PowerPointUp, 2) \
  X(GuildPointUp, 3) \
  X(TrainUp, 4) \
  X(RaidUp, 5) \
  X(ArenaFirstUp, 6) \
  X(ArenaUp, 7) \
  X(ScrimmageFirstUp, 8) \
  X(ScrimmageUp, 9) \
  X(FameUp, 10) \
  X(Max, 11)
G_ENUM(Type_RankingReward, int32_t, G_TYPE_RANKING_REWARD_VALUES)
