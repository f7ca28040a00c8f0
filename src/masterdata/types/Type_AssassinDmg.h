#pragma once
// Assassin damage kind.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_AssassinDmg : int32_t {
  None = 0,
  Melee = 1,
  Range = 2,
  Max = 3,
};
G_ENUM_NAMES(Type_AssassinDmg)
