#pragma once
// Membership benefits; benefit n is the bit 2^(n-1) of the chosen-benefit mask.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_MembershipBenefit : int32_t {
  None = 0,
  StatPlus = 1,
  GoldPlus = 2,
  OneCardPlus = 3,
  EXPPlus = 4,
  VipAttendance = 5,
  Max = 6,
};
G_ENUM_NAMES(Type_MembershipBenefit)
