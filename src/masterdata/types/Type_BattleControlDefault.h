#pragma once
// Automatic choice made when a targeting gesture times out.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_BattleControlDefault : int32_t {
  None = 0,
  CurrentTarget = 1,
  RandomTarget = 2,
  Self = 3,
  FrontDirection = 4,
  SelfPosition = 5,
  RandomPosition = 6,
  RandomSummon = 7,
  Max = 8,
};
G_ENUM_NAMES(Type_BattleControlDefault)
