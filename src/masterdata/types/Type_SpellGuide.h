#pragma once
// Shape of the cast-area guide of a spell.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_SPELL_GUIDE_VALUES(X) \
  X(None, 0) \
  X(Circle, 1) \
  X(HalfCircle, 2) \
  X(Square, 3) \
  X(Rush, 4) \
  X(TargetCircle, 5) \
  X(TargetCircleFollow, 6) \
  X(Max, 7)
G_ENUM(Type_SpellGuide, int32_t, G_TYPE_SPELL_GUIDE_VALUES)
