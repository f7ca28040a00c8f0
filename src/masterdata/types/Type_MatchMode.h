#pragma once
// Kinds of arena match.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_MatchMode : int32_t {
  None = 0,
  NormalMatch = 1,
  PlacementTest = 2,
  DemotionMatch = 3,
  Max = 4,
};
G_ENUM_NAMES(Type_MatchMode)
