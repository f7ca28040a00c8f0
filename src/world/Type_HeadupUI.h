#pragma once
// The kinds of head-up over a character: a player's name plate, an enemy's
// bar, an NPC's name.

#include <cstdint>

#include "core/EnumNames.h"

#define G_HEADUP_UI_TYPE_VALUES(X) \
  X(Player, 0)                     \
  X(Enemy, 1)                      \
  X(NPC, 2)                        \
  X(Max, 3)
G_ENUM(Type_HeadupUI, int32_t, G_HEADUP_UI_TYPE_VALUES)
