#pragma once
// Kind of mission a stage sets ("Defence" here, "Defense" in Type_ModeStage).

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_StageMission : int32_t {
  None = 0,
  Basic = 1,
  Escort = 2,
  Defence = 3,
  Max = 4,
};
G_ENUM_NAMES(Type_StageMission)
