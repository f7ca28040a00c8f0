/*
 * Defines the event kinds as one value list, which G_ENUM below and G_ENUM_TABLE in
 * SignalEnumNames.cpp both expand.
 */
#pragma once
// The kinds of animation signal handed to a world object with OnSignalEvent.

#include <cstdint>

#include "core/EnumNames.h"

// The numbers are written out, so an entry inserted in the middle leaves the others unchanged; 24
// is the next free one.
#define G_E_EVENT_TYPE_VALUES(X) \
  X(None, 0) \
  X(BlackMode_Start, 1) \
  X(BlackMode_End, 2) \
  X(AniCamera_Start, 3) \
  X(AniCamera_End, 4) \
  X(Shoot, 5) \
  X(Rush, 6) \
  X(WeekCamera_Start, 7) \
  X(WeekCamera_End, 8) \
  X(Invisible_Start, 9) \
  X(Invisible_End, 10) \
  X(Hand_Down, 11) \
  X(Hand_Up, 12) \
  X(Camera_Shake, 13) \
  X(Lookat, 14) \
  X(ShowHide_Start, 15) \
  X(ShowHide_End, 16) \
  X(FootWalk_Right, 17) \
  X(FootWalk_Left, 18) \
  X(ShotEnd, 19) \
  X(RadialBlurStart, 20) \
  X(RadialBlurEnd, 21) \
  X(Cube_Show, 22) \
  X(Cube_Hide, 23)
G_ENUM(eEventType, int32_t, G_E_EVENT_TYPE_VALUES)
