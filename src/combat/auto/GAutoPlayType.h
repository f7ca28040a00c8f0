/*
 * Each list gives the names and fixed numbers of one enum in a single place, and G_ENUM builds the
 * int32_t type from it. The numbers of GAutoPlayEndType matter beyond their names: GAutoPlayMgr
 * uses the value minus one as the row of its end message table, so inserting or reordering values
 * there means changing that table too.
 */
#pragma once
// How a run of field auto play repeats, what it plays, why it ended and how
// its window shows itself.

#include <cstdint>

#include "core/EnumNames.h"

#define G_AUTO_PLAY_TYPE_VALUES(X) \
  X(FiveTimes, 0)                  \
  X(UntilEmptyVP, 1)
G_ENUM(GAutoPlayType, int32_t, G_AUTO_PLAY_TYPE_VALUES)

#define G_AUTO_PLAY_MODE_VALUES(X) \
  X(BattleField, 0)                \
  X(TrainField, 1)
G_ENUM(GAutoPlayMode, int32_t, G_AUTO_PLAY_MODE_VALUES)

#define G_AUTO_PLAY_END_TYPE_VALUES(X) \
  X(None, 0)                           \
  X(Success_FiveTimes, 1)              \
  X(NotEnoughVP, 2)                    \
  X(NotEnoughCrystal, 3)               \
  X(NotEnoughDena, 4)                  \
  X(FailStage, 5)
G_ENUM(GAutoPlayEndType, int32_t, G_AUTO_PLAY_END_TYPE_VALUES)

#define G_AUTO_PLAY_DISPLAY_TYPE_VALUES(X) \
  X(None, 0)                               \
  X(BattleField_Popup, 1)                  \
  X(TrainField_Popup, 2)                   \
  X(Openfield, 3)                          \
  X(BattleField, 4)                        \
  X(CancelPopup, 5)
G_ENUM(GAutoPlayDisplayType, int32_t, G_AUTO_PLAY_DISPLAY_TYPE_VALUES)
