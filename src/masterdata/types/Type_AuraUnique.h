#pragma once
// Auras with a presentation of their own.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_AURA_UNIQUE_VALUES(X) \
  X(None, 0) \
  X(FrostBlade, 1) \
  X(Max, 2)
G_ENUM(Type_AuraUnique, int32_t, G_TYPE_AURA_UNIQUE_VALUES)
