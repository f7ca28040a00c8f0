#pragma once
// Auras with a presentation of their own.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_AuraUnique : int32_t {
  None = 0,
  FrostBlade = 1,
  Max = 2,
};
G_ENUM_NAMES(Type_AuraUnique)
