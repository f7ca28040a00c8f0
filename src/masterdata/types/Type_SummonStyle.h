/*
 * Summon placement styles are numbered 1 to 3, with None 0 for no style.
 */
#pragma once
// How summons are placed.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_SUMMON_STYLE_VALUES(X) \
  X(None, 0) \
  X(Instance, 1) \
  X(Squad, 2) \
  X(Tab, 3) \
  X(Max, 4)
G_ENUM(Type_SummonStyle, int32_t, G_TYPE_SUMMON_STYLE_VALUES)
