#pragma once
// The game modes: the key of the game-mode state machine. None (0) is reported
// when no mode is current; warnings write a mode by its name.

#include <cstdint>

#include "core/EnumNames.h"

#define G_MODE_TYPE_VALUES(X) \
  X(None, 0) \
  X(Login, 1) \
  X(IntroMovie, 2) \
  X(TutorialField, 3) \
  X(CharacterSelect, 4) \
  X(OpenField, 5) \
  X(BattleField, 6) \
  X(RaidField, 7) \
  X(TrainField, 8) \
  X(PVPField, 9) \
  X(WeekdayField, 10) \
  X(ArenaField, 11) \
  X(Max, 12)
G_ENUM(eModeType, int32_t, G_MODE_TYPE_VALUES)
