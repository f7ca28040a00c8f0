#pragma once
// Monster sizes.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_Monstersize : int32_t {
  None = 0,
  Small = 1,
  Medium = 2,
  Large = 3,
  Gigantic = 4,
  Max = 5,
};
G_ENUM_NAMES(Type_Monstersize)
