/*
 * Scenario regions are numbered 1 to 6 without gaps, so a loop from StoneDesert up to but
 * excluding Max visits each region once.
 */
#pragma once
// Scenario regions of the open world.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_SCENARIO_FIELD_VALUES(X) \
  X(None, 0) \
  X(StoneDesert, 1) \
  X(Underground, 2) \
  X(OutsideCastle, 3) \
  X(UngarHighland, 4) \
  X(ChaosLand, 5) \
  X(LostCastle, 6) \
  X(Max, 7)
G_ENUM(Type_ScenarioField, int32_t, G_TYPE_SCENARIO_FIELD_VALUES)
