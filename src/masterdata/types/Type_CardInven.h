/*
 * Holds a single real kind, Card, between None and Max.
 */
#pragma once
// Card inventory kind.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_CARD_INVEN_VALUES(X) \
  X(None, 0) \
  X(Card, 1) \
  X(Max, 2)
G_ENUM(Type_CardInven, int32_t, G_TYPE_CARD_INVEN_VALUES)
