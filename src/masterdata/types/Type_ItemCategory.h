#pragma once
// Item categories; categories 1 to 4 have the inventory tab of the same number.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_ITEM_CATEGORY_VALUES(X) \
  X(None, 0) \
  X(Weapon, 1) \
  X(Protection, 2) \
  X(Accessory, 3) \
  X(Avatar, 4) \
  X(HealingItem, 5) \
  X(ConsumeItem, 6) \
  X(UtilityItem, 7) \
  X(Blackrock, 8) \
  X(Relic, 9) \
  X(Box, 10) \
  X(Holystone, 11) \
  X(RawMaterial, 12) \
  X(Cardpack, 13) \
  X(Goods, 14) \
  X(Max, 15)
G_ENUM(Type_ItemCategory, int32_t, G_TYPE_ITEM_CATEGORY_VALUES)
