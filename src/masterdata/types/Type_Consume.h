/*
 * Lists Vitalpower as the one resource between None and Max.
 */
#pragma once
// Consumed resources.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_CONSUME_VALUES(X) \
  X(None, 0) \
  X(Vitalpower, 1) \
  X(Max, 2)
G_ENUM(Type_Consume, int32_t, G_TYPE_CONSUME_VALUES)
