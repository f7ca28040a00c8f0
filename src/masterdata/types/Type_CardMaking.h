/*
 * Tells MakingOnly (1) from Makingable (2), with None at 0 and Max at 3.
 */
#pragma once
// Card-making recipe kind.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_CARD_MAKING_VALUES(X) \
  X(None, 0) \
  X(MakingOnly, 1) \
  X(Makingable, 2) \
  X(Max, 3)
G_ENUM(Type_CardMaking, int32_t, G_TYPE_CARD_MAKING_VALUES)
