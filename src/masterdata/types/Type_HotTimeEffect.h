/*
 * Numbers four event effects from BlessBuff (1) to RewardCardPlus (4), with Max at 5.
 */
#pragma once
// Effects of hot-time events.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_HOT_TIME_EFFECT_VALUES(X) \
  X(None, 0) \
  X(BlessBuff, 1) \
  X(GainGold, 2) \
  X(SavingEnergy, 3) \
  X(RewardCardPlus, 4) \
  X(Max, 5)
G_ENUM(Type_HotTimeEffect, int32_t, G_TYPE_HOT_TIME_EFFECT_VALUES)
