#pragma once
// The game modes: the key of the game-mode state machine. None (0) is reported
// when no mode is current; warnings write a mode by its name.

#include <cstdint>

#include "core/EnumNames.h"

enum class eModeType : int32_t {
  None = 0,
  Login = 1,
  IntroMovie = 2,
  TutorialField = 3,
  CharacterSelect = 4,
  OpenField = 5,
  BattleField = 6,
  RaidField = 7,
  TrainField = 8,
  PVPField = 9,
  WeekdayField = 10,
  ArenaField = 11,
  Max = 12,
};
G_ENUM_NAMES(eModeType)
