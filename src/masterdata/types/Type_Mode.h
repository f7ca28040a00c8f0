#pragma once
// Game modes of the challenge content.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_Mode : int32_t {
  None = 0,
  Raid = 1,
  Arena = 2,
  FreeFight = 3,
  Train = 4,
  GuildBattle = 5,
  WeekDayDungeon = 6,
  Max = 7,
};
G_ENUM_NAMES(Type_Mode)
