#pragma once
// The six arena league groups.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_LeagueCategory : int32_t {
  None = 0,
  Bronze = 1,
  Silver = 2,
  Gold = 3,
  Platinum = 4,
  Diamond = 5,
  Challenger = 6,
  Max = 7,
};
G_ENUM_NAMES(Type_LeagueCategory)
