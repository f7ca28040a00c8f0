#pragma once
// Ranking boards.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_Ranking : int32_t {
  None = 0,
  PowerPointRanking = 1,
  GuildRanking = 2,
  TrainRanking = 3,
  RaidRanking = 4,
  ArenaRanking = 5,
  ScrimmageRanking = 6,
  FameRanking = 7,
  Max = 8,
};
G_ENUM_NAMES(Type_Ranking)
