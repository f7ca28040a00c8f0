/*
 * Separates OpenField from Mode challenges, numbered 1 and 2 after None.
 */
#pragma once
// Kinds of world-map challenge.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_CHALLENGE_VALUES(X) \
  X(None, 0) \
  X(OpenField, 1) \
  X(Mode, 2) \
  X(Max, 3)
G_ENUM(Type_Challenge, int32_t, G_TYPE_CHALLENGE_VALUES)
