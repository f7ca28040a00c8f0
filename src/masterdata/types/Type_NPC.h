/*
 * A single list feeds the NPC kind enum and its names. The members carry the NPC_ prefix, so the
 * text for 1 is "NPC_Quest", not "Quest".
 */
#pragma once
// NPC kinds.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_NPC_VALUES(X) \
  X(None, 0) \
  X(NPC_Quest, 1) \
  X(NPC_OpenFieldMonster, 2) \
  X(NPC_RelictBox, 3) \
  X(NPC_SecretShop, 4) \
  X(NPC_CardMaking, 5) \
  X(NPC_Adamantium, 6) \
  X(NPC_Environment, 7) \
  X(Max, 8)
G_ENUM(Type_NPC, int32_t, G_TYPE_NPC_VALUES)
