#pragma once
// Monster kinds; Boss and Raid count as bosses.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_MONSTER_VALUES(X) \
  X(None, 0) \
  X(Normal, 1) \
  X(Elite, 2) \
  X(Boss, 3) \
  X(Raid, 4) \
  X(Kavra, 5) \
  X(Escort, 6) \
  X(Defense, 7) \
  X(Object, 8) \
  X(Environment, 9) \
  X(Max, 10)
G_ENUM(Type_Monster, int32_t, G_TYPE_MONSTER_VALUES)
