#pragma once
// Kinds of mission; 1 to 5 name the mission tables.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_MissionCategory : int32_t {
  None = 0,
  PeriodMission = 1,
  GeneralMission = 2,
  SequentialMission = 3,
  MonthlySequentialMission = 4,
  EventMission = 5,
  TitleMission = 6,
  CollectionMission = 7,
  Max = 8,
};
G_ENUM_NAMES(Type_MissionCategory)
