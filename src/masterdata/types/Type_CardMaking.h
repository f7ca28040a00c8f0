#pragma once
// Card-making recipe kind.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_CardMaking : int32_t {
  None = 0,
  MakingOnly = 1,
  Makingable = 2,
  Max = 3,
};
G_ENUM_NAMES(Type_CardMaking)
