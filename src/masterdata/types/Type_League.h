/*
 * Numbers the tiers so that plain comparison ranks them, although the digit in the name falls as
 * the value rises: Gold5 is 7 and Gold1 is 11. None (0) compares below Bronze3.
 */
#pragma once
// The 26 arena league tiers; higher values are higher tiers, Bronze3 the lowest.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_LEAGUE_VALUES(X) \
  X(None, 0) \
  X(Bronze3, 1) \
  X(Bronze2, 2) \
  X(Bronze1, 3) \
  X(Silver3, 4) \
  X(Silver2, 5) \
  X(Silver1, 6) \
  X(Gold5, 7) \
  X(Gold4, 8) \
  X(Gold3, 9) \
  X(Gold2, 10) \
  X(Gold1, 11) \
  X(Platinum5, 12) \
  X(Platinum4, 13) \
  X(Platinum3, 14) \
  X(Platinum2, 15) \
  X(Platinum1, 16) \
  X(Diamond5, 17) \
  X(Diamond4, 18) \
  X(Diamond3, 19) \
  X(Diamond2, 20) \
  X(Diamond1, 21) \
  X(Challenger5, 22) \
  X(Challenger4, 23) \
  X(Challenger3, 24) \
  X(Challenger2, 25) \
  X(Challenger1, 26) \
  X(Max, 27)
G_ENUM(Type_League, int32_t, G_TYPE_LEAGUE_VALUES)
