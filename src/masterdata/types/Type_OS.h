#pragma once
// The device's operating system; the shop selects products by it (AOS on Android).

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_OS_VALUES(X) \
  X(None, 0) \
  X(AOS, 1) \
  X(IOS, 2) \
  X(Windows, 3) \
  X(Max, 4)
G_ENUM(Type_OS, int32_t, G_TYPE_OS_VALUES)
