#pragma once
// Line effects drawn between units.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_LINE_EFFECT_VALUES(X) \
  X(None, 0) \
  X(SelfConnect, 1) \
  X(ListConnect, 2) \
  X(Max, 3)
G_ENUM(Type_LineEffect, int32_t, G_TYPE_LINE_EFFECT_VALUES)
