#pragma once
// Game modes of the challenge content.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_MODE_VALUES(X) \
  X(None, 0) \
  X(Raid, 1) \
  X(Arena, 2) \
  X(FreeFight, 3) \
  X(Train, 4) \
  X(GuildBattle, 5) \
  X(WeekDayDungeon, 6) \
  X(Max, 7)
G_ENUM(Type_Mode, int32_t, G_TYPE_MODE_VALUES)
