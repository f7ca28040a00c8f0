/*
 * Game currencies and real money (Won, Dollar) share one numbering. Free is a price kind of its
 * own, 8, and differs from None, 0.
 */
#pragma once
// Currencies.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_PRICE_VALUES(X) \
  X(None, 0) \
  X(Gold, 1) \
  X(Crystal, 2) \
  X(Won, 3) \
  X(Dollar, 4) \
  X(FriendshipMedal, 5) \
  X(Dena, 6) \
  X(DarkStone, 7) \
  X(Free, 8) \
  X(RelicBoxPiece, 9) \
  X(Oriharcon, 10) \
  X(Mileage, 11) \
  X(Max, 12)
G_ENUM(Type_Price, int32_t, G_TYPE_PRICE_VALUES)
