/*
 * Splits damage into physical and magic; soul damage has no value here.
 */
#pragma once
// Damage kind.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_DMG_VALUES(X) \
  X(None, 0) \
  X(PhysicDmg, 1) \
  X(MagicDmg, 2) \
  X(Max, 3)
G_ENUM(Type_Dmg, int32_t, G_TYPE_DMG_VALUES)
