#pragma once
// Kinds of attendance reward list.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_Attendance : int32_t {
  None = 0,
  NormalAttendance = 1,
  VIPAttendance = 2,
  EventAttendance = 3,
  Max = 4,
};
G_ENUM_NAMES(Type_Attendance)
