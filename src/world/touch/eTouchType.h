#pragma once
// The touch types of the field's touch picking, one touch-type object each.

#include <cstdint>

#include "core/EnumNames.h"

#define G_E_TOUCH_TYPE_VALUES(X) \
  X(None, 0) \
  X(OpenField, 1) \
  X(BattleField, 2) \
  X(BGCollision, 3) \
  X(Character, 4) \
  X(Npc, 5) \
  X(Monster, 6) \
  X(Player, 7) \
  X(Minion, 8) \
  X(Max, 9)
G_ENUM(eTouchType, int32_t, G_E_TOUCH_TYPE_VALUES)
