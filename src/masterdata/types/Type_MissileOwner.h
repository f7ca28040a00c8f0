#pragma once
// Where a spell's missiles come from.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_MissileOwner : int32_t {
  None = 0,
  SelfPosition = 1,
  AreaPosition = 2,
  AuraPosition = 3,
  Max = 4,
};
G_ENUM_NAMES(Type_MissileOwner)
