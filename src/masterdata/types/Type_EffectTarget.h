/*
 * Numbers the targets as exclusive choices, not bits: AllyNonself combined with Ally would give 3,
 * which is Self.
 */
#pragma once
// Classification of effect targets.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_EFFECT_TARGET_VALUES(X) \
  X(None, 0) \
  X(AllyNonself, 1) \
  X(Ally, 2) \
  X(Self, 3) \
  X(Enemy, 4) \
  X(Summon, 5) \
  X(All, 6) \
  X(Max, 7)
G_ENUM(Type_EffectTarget, int32_t, G_TYPE_EFFECT_TARGET_VALUES)
