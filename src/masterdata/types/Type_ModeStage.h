#pragma once
// Stage kinds of a mode.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_MODE_STAGE_VALUES(X) \
  X(None, 0) \
  X(Escort, 1) \
  X(Defense, 2) \
  X(Destroy, 3) \
  X(Max, 4)
G_ENUM(Type_ModeStage, int32_t, G_TYPE_MODE_STAGE_VALUES)
