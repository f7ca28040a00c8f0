/*
 * One list numbers the cues that time hits, rushes, camera work and visual modes within a spell
 * animation. Cues that last come as a _Start and an _End member, the end being one higher.
 */
#pragma once
// Cues carried by spell animations.

#include <cstdint>

#include "core/EnumNames.h"

// Hit cues are contiguous, so hit n has the value n + 1: Hit10 is 11. Rush cues are not: Rush is
// 12, but Rush2 to Rush5 are 25 to 28.
#define G_TYPE_SIGNAL_EVENT_VALUES(X) \
  X(None, 0) \
  X(AniEnd, 1) \
  X(Hit1, 2) \
  X(Hit2, 3) \
  X(Hit3, 4) \
  X(Hit4, 5) \
  X(Hit5, 6) \
  X(Hit6, 7) \
  X(Hit7, 8) \
  X(Hit8, 9) \
  X(Hit9, 10) \
  X(Hit10, 11) \
  X(Rush, 12) \
  X(Handdown, 13) \
  X(Handup, 14) \
  X(Anicamera_Start, 15) \
  X(Anicamera_End, 16) \
  X(Weakcamera_Start, 17) \
  X(Weakcamera_End, 18) \
  X(Blackmode_Start, 19) \
  X(Blackmode_End, 20) \
  X(Invisible_Start, 21) \
  X(Invisible_End, 22) \
  X(CameraShake, 23) \
  X(Lookatme, 24) \
  X(Rush2, 25) \
  X(Rush3, 26) \
  X(Rush4, 27) \
  X(Rush5, 28) \
  X(ShotEnd, 29) \
  X(RadialBlurFx, 30) \
  X(CubeDisappear_Start, 31) \
  X(CubeDisappear_End, 32) \
  X(Max, 33)
G_ENUM(Type_SignalEvent, int32_t, G_TYPE_SIGNAL_EVENT_VALUES)
