#pragma once
// Automatic choice made when a targeting gesture times out.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_BATTLE_CONTROL_DEFAULT_VALUES(X) \
  X(None, 0) \
  X(CurrentTarget, 1) \
  X(RandomTarget, 2) \
  X(Self, 3) \
  X(FrontDirection, 4) \
  X(SelfPosition, 5) \
  X(RandomPosition, 6) \
  X(RandomSummon, 7) \
  X(Max, 8)
G_ENUM(Type_BattleControlDefault, int32_t, G_TYPE_BATTLE_CONTROL_DEFAULT_VALUES)
