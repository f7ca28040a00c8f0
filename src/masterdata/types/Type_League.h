#pragma once
// The 26 arena league tiers; higher values are higher tiers, Bronze3 the lowest.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_League : int32_t {
  None = 0,
  Bronze3 = 1,
  Bronze2 = 2,
  Bronze1 = 3,
  Silver3 = 4,
  Silver2 = 5,
  Silver1 = 6,
  Gold5 = 7,
  Gold4 = 8,
  Gold3 = 9,
  Gold2 = 10,
  Gold1 = 11,
  Platinum5 = 12,
  Platinum4 = 13,
  Platinum3 = 14,
  Platinum2 = 15,
  Platinum1 = 16,
  Diamond5 = 17,
  Diamond4 = 18,
  Diamond3 = 19,
  Diamond2 = 20,
  Diamond1 = 21,
  Challenger5 = 22,
  Challenger4 = 23,
  Challenger3 = 24,
  Challenger2 = 25,
  Challenger1 = 26,
  Max = 27,
};
G_ENUM_NAMES(Type_League)
