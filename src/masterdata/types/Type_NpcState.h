/*
 * The talk panel states are numbered so that each value equals the number in its member's name:
 * State07 is 7. Max, at 11, is one past State10.
 */
#pragma once
// States of an NPC's talk panel.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_NPC_STATE_VALUES(X) \
  X(None, 0) \
  X(State01, 1) \
  X(State02, 2) \
  X(State03, 3) \
  X(State04, 4) \
  X(State05, 5) \
  X(State06, 6) \
  X(State07, 7) \
  X(State08, 8) \
  X(State09, 9) \
  X(State10, 10) \
  X(Max, 11)
G_ENUM(Type_NpcState, int32_t, G_TYPE_NPC_STATE_VALUES)
