#pragma once
// Card usage: attack, defence or special.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_SpellUsage : int32_t {
  None = 0,
  Attack = 1,
  Defence = 2,
  Special = 3,
  Max = 4,
};
G_ENUM_NAMES(Type_SpellUsage)
