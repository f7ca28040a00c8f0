#pragma once
// Card usage: attack, defence or special.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_SPELL_USAGE_VALUES(X) \
  X(None, 0) \
  X(Attack, 1) \
  X(Defence, 2) \
  X(Special, 3) \
  X(Max, 4)
G_ENUM(Type_SpellUsage, int32_t, G_TYPE_SPELL_USAGE_VALUES)
