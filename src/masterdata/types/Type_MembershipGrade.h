#pragma once
// Membership grades; the name of the value after the last grade is "Max".

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_MembershipGrade : int32_t {
  None = 0,
  Normal = 1,
  Silver = 2,
  Gold = 3,
  Prime = 4,
  Majesty = 5,
  Royal = 6,
  Max = 7,
};
G_ENUM_NAMES(Type_MembershipGrade)
