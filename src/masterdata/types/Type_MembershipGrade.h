#pragma once
// Membership grades; the name of the value after the last grade is "Max".

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_MEMBERSHIP_GRADE_VALUES(X) \
  X(None, 0) \
  X(Normal, 1) \
  X(Silver, 2) \
  X(Gold, 3) \
  X(Prime, 4) \
  X(Majesty, 5) \
  X(Royal, 6) \
  X(Max, 7)
G_ENUM(Type_MembershipGrade, int32_t, G_TYPE_MEMBERSHIP_GRADE_VALUES)
