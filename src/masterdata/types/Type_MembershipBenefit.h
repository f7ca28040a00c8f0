#pragma once
// Membership benefits; benefit n is the bit 2^(n-1) of the chosen-benefit mask.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_MEMBERSHIP_BENEFIT_VALUES(X) \
  X(None, 0) \
  X(StatPlus, 1) \
  X(GoldPlus, 2) \
  X(OneCardPlus, 3) \
  X(EXPPlus, 4) \
  X(VipAttendance, 5) \
  X(Max, 6)
G_ENUM(Type_MembershipBenefit, int32_t, G_TYPE_MEMBERSHIP_BENEFIT_VALUES)
