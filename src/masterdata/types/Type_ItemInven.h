#pragma once
// Inventory tabs.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_ItemInven : int32_t {
  None = 0,
  Weapon = 1,
  Protection = 2,
  Accessory = 3,
  Avatar = 4,
  Consumable = 5,
  Max = 6,
};
G_ENUM_NAMES(Type_ItemInven)
