#pragma once
// Targeting gesture a card spell asks of the player.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_BattleControl : int32_t {
  None = 0,
  AllyTab = 1,
  EnemyTab = 2,
  SummonTab = 3,
  GroundTab = 4,
  GroundFlick = 5,
  ChargingHold = 6,
  MultipleEnemyTab = 7,
  SelfCast = 8,
  Max = 9,
};
G_ENUM_NAMES(Type_BattleControl)
