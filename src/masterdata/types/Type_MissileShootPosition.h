#pragma once
// Point a spell's missiles start at.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_MissileShootPosition : int32_t {
  None = 0,
  ShootPosition = 1,
  ShootPosition2 = 2,
  SkyShootPosition = 3,
  Max = 4,
};
G_ENUM_NAMES(Type_MissileShootPosition)
