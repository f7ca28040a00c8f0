#pragma once
// Weekdays, Monday 1 to Sunday 7, and two weekly slots.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_WEEKDAY_VALUES(X) \
  X(None, 0) \
  X(Mon, 1) \
  X(Tue, 2) \
  X(Wed, 3) \
  X(Thu, 4) \
  X(Fri, 5) \
  X(Sat, 6) \
  X(Sun, 7) \
  X(First_Weekly, 8) \
  X(Second_Weekly, 9) \
  X(Max, 10)
G_ENUM(Type_Weekday, int32_t, G_TYPE_WEEKDAY_VALUES)
