#pragma once
// States of an NPC's talk panel.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_NpcState : int32_t {
  None = 0,
  State01 = 1,
  State02 = 2,
  State03 = 3,
  State04 = 4,
  State05 = 5,
  State06 = 6,
  State07 = 7,
  State08 = 8,
  State09 = 9,
  State10 = 10,
  Max = 11,
};
G_ENUM_NAMES(Type_NpcState)
