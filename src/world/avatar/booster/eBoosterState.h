#pragma once
// The states of a booster: called up (Spawn), idling (Stand), sent away
// (DeSpawn), moving (Move), idling in an interface view (IdleUI).

#include <cstdint>

#include "core/EnumNames.h"

#define G_E_BOOSTER_STATE_VALUES(X) \
  X(None, 0) \
  X(Spawn, 1) \
  X(Stand, 2) \
  X(DeSpawn, 3) \
  X(Move, 4) \
  X(IdleUI, 5) \
  X(Max, 6)
G_ENUM(eBoosterState, int32_t, G_E_BOOSTER_STATE_VALUES)
