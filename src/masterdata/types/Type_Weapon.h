#pragma once
// Weapon kinds.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_Weapon : int32_t {
  None = 0,
  Halberd = 1,
  Sword = 2,
  Staff = 3,
  Scythe = 4,
  MetalCube = 5,
  SoulCube = 6,
  Max = 7,
};
G_ENUM_NAMES(Type_Weapon)
