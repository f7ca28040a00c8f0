#pragma once
// The phases of a spell that a unit plays: three of its cast, three of its fire.

#include <cstdint>

#include "core/EnumNames.h"

#define G_E_SPELL_STATE_VALUES(X) \
  X(None, 0) \
  X(CastStart, 1) \
  X(CastLoop, 2) \
  X(CastEnd, 3) \
  X(FireStart, 4) \
  X(FireLoop, 5) \
  X(FireEnd, 6) \
  X(Max, 7)
G_ENUM(eSpellState, int32_t, G_E_SPELL_STATE_VALUES)
