#pragma once
// Kinds of open field; only Scenario fields allow the adventure window.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_OpenField : int32_t {
  None = 0,
  Scenario = 1,
  RaidField = 2,
  TrainField = 3,
  PVPField = 4,
  ArenaField = 5,
  Merchant = 6,
  Max = 7,
};
G_ENUM_NAMES(Type_OpenField)
