#pragma once
// NPC kinds.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_NPC : int32_t {
  None = 0,
  NPC_Quest = 1,
  NPC_OpenFieldMonster = 2,
  NPC_RelictBox = 3,
  NPC_SecretShop = 4,
  NPC_CardMaking = 5,
  NPC_Adamantium = 6,
  NPC_Environment = 7,
  Max = 8,
};
G_ENUM_NAMES(Type_NPC)
