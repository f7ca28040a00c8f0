#pragma once
// Casting condition announced over a monster.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_SPELL_CASTING_CONDITION_VALUES(X) \
  X(None, 0) \
  X(AttackReady, 1) \
  X(DefenseReady, 2) \
  X(Max, 3)
G_ENUM(Type_SpellCastingCondition, int32_t, G_TYPE_SPELL_CASTING_CONDITION_VALUES)
