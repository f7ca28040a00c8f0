#pragma once
// Item rarity grades.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_ItemRare : int32_t {
  None = 0,
  Normal = 1,
  Rare = 2,
  Hero = 3,
  Legend = 4,
  Immortal = 5,
  Myth = 6,
  Max = 7,
};
G_ENUM_NAMES(Type_ItemRare)
