/*
 * Numbers the match kinds 1 to 3: NormalMatch, PlacementTest and DemotionMatch.
 */
#pragma once
// Kinds of arena match.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_MATCH_MODE_VALUES(X) \
  X(None, 0) \
  X(NormalMatch, 1) \
  X(PlacementTest, 2) \
  X(DemotionMatch, 3) \
  X(Max, 4)
G_ENUM(Type_MatchMode, int32_t, G_TYPE_MATCH_MODE_VALUES)
