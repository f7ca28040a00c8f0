#pragma once
// How summons are placed.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_SummonStyle : int32_t {
  None = 0,
  Instance = 1,
  Squad = 2,
  Tab = 3,
  Max = 4,
};
G_ENUM_NAMES(Type_SummonStyle)
