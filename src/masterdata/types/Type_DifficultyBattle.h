#pragma once
// Battle difficulties, in the order of the Normal, Hard and Hell columns.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_DIFFICULTY_BATTLE_VALUES(X) \
  X(None, 0) \
  X(Normal, 1) \
  X(Hard, 2) \
  X(Hell, 3) \
  X(Max, 4)
G_ENUM(Type_DifficultyBattle, int32_t, G_TYPE_DIFFICULTY_BATTLE_VALUES)
