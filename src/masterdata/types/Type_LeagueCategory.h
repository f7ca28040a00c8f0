/*
 * Numbers the groups 1 to 6. Their tiers in Type_League are uneven: Bronze has three, Gold five.
 */
#pragma once
// The six arena league groups.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_LEAGUE_CATEGORY_VALUES(X) \
  X(None, 0) \
  X(Bronze, 1) \
  X(Silver, 2) \
  X(Gold, 3) \
  X(Platinum, 4) \
  X(Diamond, 5) \
  X(Challenger, 6) \
  X(Max, 7)
G_ENUM(Type_LeagueCategory, int32_t, G_TYPE_LEAGUE_CATEGORY_VALUES)
