#pragma once
// Classification of effect targets.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_EffectTarget : int32_t {
  None = 0,
  AllyNonself = 1,
  Ally = 2,
  Self = 3,
  Enemy = 4,
  Summon = 5,
  All = 6,
  Max = 7,
};
G_ENUM_NAMES(Type_EffectTarget)
