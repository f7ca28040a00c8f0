/*
 * Weapon kinds are numbered 1 to 6; None, 0, stands for no weapon and Max, 7, bounds the range.
 */
#pragma once
// Weapon kinds.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_WEAPON_VALUES(X) \
  X(None, 0) \
  X(Halberd, 1) \
  X(Sword, 2) \
  X(Staff, 3) \
  X(Scythe, 4) \
  X(MetalCube, 5) \
  X(SoulCube, 6) \
  X(Max, 7)
G_ENUM(Type_Weapon, int32_t, G_TYPE_WEAPON_VALUES)
