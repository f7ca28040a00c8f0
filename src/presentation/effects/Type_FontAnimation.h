/*
 * Declares the text kinds from one value table, which keeps names and numbers together.
 */
#pragma once
// The kinds of floating combat texts.

#include <cstdint>

#include "core/EnumNames.h"

// Max follows the last kind and equals the number of kinds, 0 to 9 here, so a new kind goes before
// it and raises it.
#define G_TYPE_FONT_ANIMATION_VALUES(X) \
  X(Damage, 0)                          \
  X(Heal, 1)                            \
  X(Buff, 2)                            \
  X(Debuff_CC, 3)                       \
  X(Resist, 4)                          \
  X(Avoid, 5)                           \
  X(Critical, 6)                        \
  X(CriticalDamage, 7)                  \
  X(PrepareAttack, 8)                   \
  X(PrepareDefence, 9)                  \
  X(Max, 10)
G_ENUM(Type_FontAnimation, int32_t, G_TYPE_FONT_ANIMATION_VALUES)
