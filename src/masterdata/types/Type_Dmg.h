#pragma once
// Damage kind.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_Dmg : int32_t {
  None = 0,
  PhysicDmg = 1,
  MagicDmg = 2,
  Max = 3,
};
G_ENUM_NAMES(Type_Dmg)
