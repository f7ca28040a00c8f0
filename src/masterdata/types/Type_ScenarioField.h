#pragma once
// Scenario regions of the open world.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_ScenarioField : int32_t {
  None = 0,
  StoneDesert = 1,
  Underground = 2,
  OutsideCastle = 3,
  UngarHighland = 4,
  ChaosLand = 5,
  LostCastle = 6,
  Max = 7,
};
G_ENUM_NAMES(Type_ScenarioField)
