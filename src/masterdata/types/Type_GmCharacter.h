/*
 * Tells GmCharacter (1) from Arena_FreeFightCharacter (2), with Max at 3 closing the range.
 */
#pragma once
// Kinds of scripted characters.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_GM_CHARACTER_VALUES(X) \
  X(None, 0) \
  X(GmCharacter, 1) \
  X(Arena_FreeFightCharacter, 2) \
  X(Max, 3)
G_ENUM(Type_GmCharacter, int32_t, G_TYPE_GM_CHARACTER_VALUES)
