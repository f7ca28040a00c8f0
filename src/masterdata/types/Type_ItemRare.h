/*
 * Numbers each grade from Rare up one higher than Type_CardRare does: Hero is 3, not 2.
 */
#pragma once
// Item rarity grades.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_ITEM_RARE_VALUES(X) \
  X(None, 0) \
  X(Normal, 1) \
  X(Rare, 2) \
  X(Hero, 3) \
  X(Legend, 4) \
  X(Immortal, 5) \
  X(Myth, 6) \
  X(Max, 7)
G_ENUM(Type_ItemRare, int32_t, G_TYPE_ITEM_RARE_VALUES)
