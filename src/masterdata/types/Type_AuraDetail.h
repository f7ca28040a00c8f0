#pragma once
// Crowd-control detail of an aura.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_AuraDetail : int32_t {
  None = 0,
  KnockDown = 1,
  KnockBack = 2,
  ElectricShock = 3,
  Bind = 4,
  Stiffen = 5,
  Faint = 6,
  Float = 7,
  Frozen = 8,
  Fetter = 9,
  Silent = 10,
  Paralysis = 11,
  Petrifaction = 12,
  Max = 13,
};
G_ENUM_NAMES(Type_AuraDetail)
