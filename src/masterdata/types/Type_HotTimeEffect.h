#pragma once
// Effects of hot-time events.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_HotTimeEffect : int32_t {
  None = 0,
  BlessBuff = 1,
  GainGold = 2,
  SavingEnergy = 3,
  RewardCardPlus = 4,
  Max = 5,
};
G_ENUM_NAMES(Type_HotTimeEffect)
