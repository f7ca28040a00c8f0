#pragma once
// Condition under which automatic card play plays a card.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_CARD_CONDITION_VALUES(X) \
  X(None, 0) \
  X(Heal, 1) \
  X(ManaHeal, 2) \
  X(FullHand, 3) \
  X(Revolution, 4) \
  X(Max, 5)
G_ENUM(Type_CardCondition, int32_t, G_TYPE_CARD_CONDITION_VALUES)
