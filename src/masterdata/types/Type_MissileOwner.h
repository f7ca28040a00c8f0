#pragma once
// Where a spell's missiles come from.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_MISSILE_OWNER_VALUES(X) \
  X(None, 0) \
  X(SelfPosition, 1) \
  X(AreaPosition, 2) \
  X(AuraPosition, 3) \
  X(Max, 4)
G_ENUM(Type_MissileOwner, int32_t, G_TYPE_MISSILE_OWNER_VALUES)
