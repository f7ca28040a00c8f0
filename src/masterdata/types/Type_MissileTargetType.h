/*
 * Tells BasicType (1) from SelectType (2), with None at 0 and Max at 3.
 */
#pragma once
// Missile target kind.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_MISSILE_TARGET_TYPE_VALUES(X) \
  X(None, 0) \
  X(BasicType, 1) \
  X(SelectType, 2) \
  X(Max, 3)
G_ENUM(Type_MissileTargetType, int32_t, G_TYPE_MISSILE_TARGET_TYPE_VALUES)
