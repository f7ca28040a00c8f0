/*
 * Numbers the normal, VIP and event lists 1 to 3, with Max one past them.
 */
#pragma once
// Kinds of attendance reward list.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_ATTENDANCE_VALUES(X) \
  X(None, 0) \
  X(NormalAttendance, 1) \
  X(VIPAttendance, 2) \
  X(EventAttendance, 3) \
  X(Max, 4)
G_ENUM(Type_Attendance, int32_t, G_TYPE_ATTENDANCE_VALUES)
