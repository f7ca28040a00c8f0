#pragma once
// Kinds of open field; only Scenario fields allow the adventure window.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_OPEN_FIELD_VALUES(X) \
  X(None, 0) \
  X(Scenario, 1) \
  X(RaidField, 2) \
  X(TrainField, 3) \
  X(PVPField, 4) \
  X(ArenaField, 5) \
  X(Merchant, 6) \
  X(Max, 7)
G_ENUM(Type_OpenField, int32_t, G_TYPE_OPEN_FIELD_VALUES)
