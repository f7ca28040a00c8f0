#pragma once
// Condition under which automatic card play plays a card.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_CardCondition : int32_t {
  None = 0,
  Heal = 1,
  ManaHeal = 2,
  FullHand = 3,
  Revolution = 4,
  Max = 5,
};
G_ENUM_NAMES(Type_CardCondition)
