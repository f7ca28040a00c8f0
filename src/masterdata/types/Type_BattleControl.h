#pragma once
// Targeting gesture a card spell asks of the player.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_BATTLE_CONTROL_VALUES(X) \
  X(None, 0) \
  X(AllyTab, 1) \
  X(EnemyTab, 2) \
  X(SummonTab, 3) \
  X(GroundTab, 4) \
  X(GroundFlick, 5) \
  X(ChargingHold, 6) \
  X(MultipleEnemyTab, 7) \
  X(SelfCast, 8) \
  X(Max, 9)
G_ENUM(Type_BattleControl, int32_t, G_TYPE_BATTLE_CONTROL_VALUES)
