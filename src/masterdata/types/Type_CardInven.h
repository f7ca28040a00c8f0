#pragma once
// Card inventory kind.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_CardInven : int32_t {
  None = 0,
  Card = 1,
  Max = 2,
};
G_ENUM_NAMES(Type_CardInven)
