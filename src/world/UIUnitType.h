#pragma once
// The kinds of unit frame of the head-up display.

#include <cstdint>

#include "core/EnumNames.h"

#define G_UI_UNIT_TYPE_VALUES(X) \
  X(None, 0) \
  X(Avatar, 1) \
  X(Party, 2) \
  X(PlayerEnemy, 3) \
  X(Monster, 4) \
  X(MonsterBoss, 5) \
  X(Alliance_Minion, 6) \
  X(Alliance_Npc, 7)
G_ENUM(UIUnitType, int32_t, G_UI_UNIT_TYPE_VALUES)
