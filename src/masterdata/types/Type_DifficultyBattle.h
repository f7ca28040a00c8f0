#pragma once
// Battle difficulties, in the order of the Normal, Hard and Hell columns.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_DifficultyBattle : int32_t {
  None = 0,
  Normal = 1,
  Hard = 2,
  Hell = 3,
  Max = 4,
};
G_ENUM_NAMES(Type_DifficultyBattle)
