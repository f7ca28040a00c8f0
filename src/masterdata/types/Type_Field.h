#pragma once
// Kind of a field; it decides the game mode and loading page when a field is entered.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_Field : int32_t {
  None = 0,
  WorldField = 1,
  BattleField = 2,
  RaidField = 3,
  TrainField = 4,
  PVPField = 5,
  ArenaField = 6,
  ScrimmageField = 7,
  GuildBattleField = 8,
  WeekdayField = 9,
  TutorialField = 10,
  Max = 11,
};
G_ENUM_NAMES(Type_Field)
