#pragma once
// Item categories; categories 1 to 4 have the inventory tab of the same number.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_ItemCategory : int32_t {
  None = 0,
  Weapon = 1,
  Protection = 2,
  Accessory = 3,
  Avatar = 4,
  HealingItem = 5,
  ConsumeItem = 6,
  UtilityItem = 7,
  Blackrock = 8,
  Relic = 9,
  Box = 10,
  Holystone = 11,
  RawMaterial = 12,
  Cardpack = 13,
  Goods = 14,
  Max = 15,
};
G_ENUM_NAMES(Type_ItemCategory)
