#pragma once
// The battle's status as the server's game and phase messages set it.

#include <cstdint>

#include "core/EnumNames.h"

#define G_E_BATTLE_STATUS_VALUES(X) \
  X(None, 0)                        \
  X(PlayerWait, 1)                  \
  X(Move, 2)                        \
  X(Battle, 3)                      \
  X(BossAni, 4)                     \
  X(Result, 5)
G_ENUM(eBattleStatus, int32_t, G_E_BATTLE_STATUS_VALUES)
