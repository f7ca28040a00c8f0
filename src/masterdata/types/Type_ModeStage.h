#pragma once
// Stage kinds of a mode.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_ModeStage : int32_t {
  None = 0,
  Escort = 1,
  Defense = 2,
  Destroy = 3,
  Max = 4,
};
G_ENUM_NAMES(Type_ModeStage)
