#pragma once
// Monster kinds; Boss and Raid count as bosses.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_Monster : int32_t {
  None = 0,
  Normal = 1,
  Elite = 2,
  Boss = 3,
  Raid = 4,
  Kavra = 5,
  Escort = 6,
  Defense = 7,
  Object = 8,
  Environment = 9,
  Max = 10,
};
G_ENUM_NAMES(Type_Monster)
