#pragma once
// Consumed resources.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_Consume : int32_t {
  None = 0,
  Vitalpower = 1,
  Max = 2,
};
G_ENUM_NAMES(Type_Consume)
