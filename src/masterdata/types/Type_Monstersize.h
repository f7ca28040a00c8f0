/*
 * One X-macro list supplies both the numbers and the name texts of the monster sizes, which ascend
 * from Small 1 to Gigantic 4.
 */
#pragma once
// Monster sizes.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_MONSTERSIZE_VALUES(X) \
  X(None, 0) \
  X(Small, 1) \
  X(Medium, 2) \
  X(Large, 3) \
  X(Gigantic, 4) \
  X(Max, 5)
G_ENUM(Type_Monstersize, int32_t, G_TYPE_MONSTERSIZE_VALUES)
