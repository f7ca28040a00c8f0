#pragma once
// Card rarity grade; also the number of grade stars of a card.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_CARD_RARE_VALUES(X) \
  X(None, 0) \
  X(Rare, 1) \
  X(Hero, 2) \
  X(Legend, 3) \
  X(Immortal, 4) \
  X(Myth, 5) \
  X(Max, 6)
G_ENUM(Type_CardRare, int32_t, G_TYPE_CARD_RARE_VALUES)
