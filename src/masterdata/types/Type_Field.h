#pragma once
// Kind of a field; it decides the game mode and loading page when a field is entered.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_FIELD_VALUES(X) \
  X(None, 0) \
  X(WorldField, 1) \
  X(BattleField, 2) \
  X(RaidField, 3) \
  X(TrainField, 4) \
  X(PVPField, 5) \
  X(ArenaField, 6) \
  X(ScrimmageField, 7) \
  X(GuildBattleField, 8) \
  X(WeekdayField, 9) \
  X(TutorialField, 10) \
  X(Max, 11)
G_ENUM(Type_Field, int32_t, G_TYPE_FIELD_VALUES)
