#pragma once
// Point a spell's missiles start at.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_MISSILE_SHOOT_POSITION_VALUES(X) \
  X(None, 0) \
  X(ShootPosition, 1) \
  X(ShootPosition2, 2) \
  X(SkyShootPosition, 3) \
  X(Max, 4)
G_ENUM(Type_MissileShootPosition, int32_t, G_TYPE_MISSILE_SHOOT_POSITION_VALUES)
