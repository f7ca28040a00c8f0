#pragma once
// Steps of a quest.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_QuestStep : int32_t {
  None = 0,
  StandbyAccept = 1,
  Progress = 2,
  StandbyComplete = 3,
  Max = 4,
};
G_ENUM_NAMES(Type_QuestStep)
