#pragma once
// The outcome of the last enchant answer; its names go into the analytics event.

#include <cstdint>

#include "core/EnumNames.h"

#define G_ENCHANT_RES_VALUES(X) \
  X(NotTry, 0)                  \
  X(Success, 1)                 \
  X(Failed, 2)
G_ENUM(EnchantRes, int32_t, G_ENCHANT_RES_VALUES)
