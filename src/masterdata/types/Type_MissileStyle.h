/*
 * Numbers three paths; CatmullRom is a spline that passes through its control points.
 */
#pragma once
// Path a missile flies.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_MISSILE_STYLE_VALUES(X) \
  X(None, 0) \
  X(Linear, 1) \
  X(CatmullRom, 2) \
  X(BackcAcceleration, 3) \
  X(Max, 4)
G_ENUM(Type_MissileStyle, int32_t, G_TYPE_MISSILE_STYLE_VALUES)
