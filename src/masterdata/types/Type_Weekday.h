#pragma once
// Weekdays, Monday 1 to Sunday 7, and two weekly slots.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_Weekday : int32_t {
  None = 0,
  Mon = 1,
  Tue = 2,
  Wed = 3,
  Thu = 4,
  Fri = 5,
  Sat = 6,
  Sun = 7,
  First_Weekly = 8,
  Second_Weekly = 9,
  Max = 10,
};
G_ENUM_NAMES(Type_Weekday)
