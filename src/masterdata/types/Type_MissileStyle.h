#pragma once
// Path a missile flies.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_MissileStyle : int32_t {
  None = 0,
  Linear = 1,
  CatmullRom = 2,
  BackcAcceleration = 3,
  Max = 4,
};
G_ENUM_NAMES(Type_MissileStyle)
