#pragma once
// Missile target kind.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_MissileTargetType : int32_t {
  None = 0,
  BasicType = 1,
  SelectType = 2,
  Max = 3,
};
G_ENUM_NAMES(Type_MissileTargetType)
