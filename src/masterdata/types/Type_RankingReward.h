#pragma once
// Kinds of ranking reward row.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_RankingReward : int32_t {
  None = 0,
  RankingOrder = 1,
  PowerPointUp = 2,
  GuildPointUp = 3,
  TrainUp = 4,
  RaidUp = 5,
  ArenaFirstUp = 6,
  ArenaUp = 7,
  ScrimmageFirstUp = 8,
  ScrimmageUp = 9,
  FameUp = 10,
  Max = 11,
};
G_ENUM_NAMES(Type_RankingReward)
