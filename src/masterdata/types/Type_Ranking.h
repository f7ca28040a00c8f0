/*
 * Each ranking board gets a number and a name from one list. Type_UIWindow lists its Ranking_
 * windows in the same order, but from 12 on.
 */
#pragma once
// Ranking boards.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_RANKING_VALUES(X) \
  X(None, 0) \
  X(PowerPointRanking, 1) \
  X(GuildRanking, 2) \
  X(TrainRanking, 3) \
  X(RaidRanking, 4) \
  X(ArenaRanking, 5) \
  X(ScrimmageRanking, 6) \
  X(FameRanking, 7) \
  X(Max, 8)
G_ENUM(Type_Ranking, int32_t, G_TYPE_RANKING_VALUES)
