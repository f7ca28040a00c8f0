/*
 * Numbers Melee and Range from 1, leaving 0 for None.
 */
#pragma once
// Assassin damage kind.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_ASSASSIN_DMG_VALUES(X) \
  X(None, 0) \
  X(Melee, 1) \
  X(Range, 2) \
  X(Max, 3)
G_ENUM(Type_AssassinDmg, int32_t, G_TYPE_ASSASSIN_DMG_VALUES)
