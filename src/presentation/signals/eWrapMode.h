#pragma once
// Whether a signal cue (and the effect or sound it plays) runs once or loops.

#include <cstdint>

#include "core/EnumNames.h"

#define G_E_WRAP_MODE_VALUES(X) \
  X(Once, 0)                    \
  X(Loop, 1)
G_ENUM(eWrapMode, int32_t, G_E_WRAP_MODE_VALUES)
