#pragma once
// The phases of a battle field as a whole.

#include <cstdint>

#include "core/EnumNames.h"

#define G_E_BATTLE_FIELD_STATE_VALUES(X) \
  X(None, 0)                             \
  X(Start, 1)                            \
  X(Play, 2)                             \
  X(Finish, 3)                           \
  X(Max, 4)
G_ENUM(eBattleFieldState, int32_t, G_E_BATTLE_FIELD_STATE_VALUES)
