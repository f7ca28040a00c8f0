#pragma once
// Card rarity grade; also the number of grade stars of a card.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_CardRare : int32_t {
  None = 0,
  Rare = 1,
  Hero = 2,
  Legend = 3,
  Immortal = 4,
  Myth = 5,
  Max = 6,
};
G_ENUM_NAMES(Type_CardRare)
