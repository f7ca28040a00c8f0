#pragma once
// Kind of mission a stage sets ("Defence" here, "Defense" in Type_ModeStage).

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_STAGE_MISSION_VALUES(X) \
  X(None, 0) \
  X(Basic, 1) \
  X(Escort, 2) \
  X(Defence, 3) \
  X(Max, 4)
G_ENUM(Type_StageMission, int32_t, G_TYPE_STAGE_MISSION_VALUES)
