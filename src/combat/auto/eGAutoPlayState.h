/*
 * Lists the states once as an X macro, from which both the enum and its name table are generated.
 */
#pragma once
// The states of field auto play.

#include <cstdint>

#include "core/EnumNames.h"

// Max comes after the last real state; GGAutoPlayStateCtrl adds no handler for it.
#define G_E_G_AUTO_PLAY_STATE_VALUES(X) \
  X(None, 0)                            \
  X(PopUpWait, 1)                       \
  X(OpenFieldStay, 2)                   \
  X(FindNpc, 3)                         \
  X(StageSelect, 4)                     \
  X(StagePlay, 5)                       \
  X(StageResult, 6)                     \
  X(TrainStay, 7)                       \
  X(TrainSelect, 8)                     \
  X(TrainPlay, 9)                       \
  X(TrainResult, 10)                    \
  X(Max, 11)
G_ENUM(eGAutoPlayState, int32_t, G_E_G_AUTO_PLAY_STATE_VALUES)
