#pragma once
// Party-size grades.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_DifficultyParty : int32_t {
  None = 0,
  PartyOne = 1,
  PartyTwo = 2,
  PartyThree = 3,
  Max = 4,
};
G_ENUM_NAMES(Type_DifficultyParty)
