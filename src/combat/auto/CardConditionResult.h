#pragma once
// Why the auto spell AI may or may not play a card.

#include <cstdint>

#include "core/EnumNames.h"

#define G_CARD_CONDITION_RESULT_VALUES(X) \
  X(Success, 0)                           \
  X(Fail_CardDisable, 1)                  \
  X(Fail_CardInvalid, 2)                  \
  X(Fail_CardEmpty, 3)                    \
  X(Fail_Mana, 4)                         \
  X(Fail_HealPercent, 5)                  \
  X(Fail_ManaPercent, 6)                  \
  X(Fail_FullHand, 7)                     \
  X(Fail_Revolution, 8)                   \
  X(Max, 9)
G_ENUM(CardConditionResult, int32_t, G_CARD_CONDITION_RESULT_VALUES)
