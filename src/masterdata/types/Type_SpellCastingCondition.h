#pragma once
// Casting condition announced over a monster.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_SpellCastingCondition : int32_t {
  None = 0,
  AttackReady = 1,
  DefenseReady = 2,
  Max = 3,
};
G_ENUM_NAMES(Type_SpellCastingCondition)
