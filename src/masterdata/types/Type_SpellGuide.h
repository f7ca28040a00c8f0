#pragma once
// Shape of the cast-area guide of a spell.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_SpellGuide : int32_t {
  None = 0,
  Circle = 1,
  HalfCircle = 2,
  Square = 3,
  Rush = 4,
  TargetCircle = 5,
  TargetCircleFollow = 6,
  Max = 7,
};
G_ENUM_NAMES(Type_SpellGuide)
