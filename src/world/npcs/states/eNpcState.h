#pragma once
// The states of an NPC's state machine.

#include <cstdint>

#include "core/EnumNames.h"

#define G_E_NPC_STATE_VALUES(X) \
  X(None, 0) \
  X(Spawn, 1) \
  X(Stand, 2) \
  X(Move, 3) \
  X(Emotion, 4) \
  X(DeSpawn, 5) \
  X(Max, 6)
G_ENUM(eNpcState, int32_t, G_E_NPC_STATE_VALUES)
