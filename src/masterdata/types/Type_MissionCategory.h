#pragma once
// Kinds of mission; 1 to 5 name the mission tables.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_MISSION_CATEGORY_VALUES(X) \
  X(None, 0) \
  X(PeriodMission, 1) \
  X(GeneralMission, 2) \
  X(SequentialMission, 3) \
  X(MonthlySequentialMission, 4) \
  X(EventMission, 5) \
  X(TitleMission, 6) \
  X(CollectionMission, 7) \
  X(Max, 8)
G_ENUM(Type_MissionCategory, int32_t, G_TYPE_MISSION_CATEGORY_VALUES)
