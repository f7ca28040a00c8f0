#pragma once
// Cues carried by spell animations.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_SignalEvent : int32_t {
  None = 0,
  AniEnd = 1,
  Hit1 = 2,
  Hit2 = 3,
  Hit3 = 4,
  Hit4 = 5,
  Hit5 = 6,
  Hit6 = 7,
  Hit7 = 8,
  Hit8 = 9,
  Hit9 = 10,
  Hit10 = 11,
  Rush = 12,
  Handdown = 13,
  Handup = 14,
  Anicamera_Start = 15,
  Anicamera_End = 16,
  Weakcamera_Start = 17,
  Weakcamera_End = 18,
  Blackmode_Start = 19,
  Blackmode_End = 20,
  Invisible_Start = 21,
  Invisible_End = 22,
  CameraShake = 23,
  Lookatme = 24,
  Rush2 = 25,
  Rush3 = 26,
  Rush4 = 27,
  Rush5 = 28,
  ShotEnd = 29,
  RadialBlurFx = 30,
  CubeDisappear_Start = 31,
  CubeDisappear_End = 32,
  Max = 33,
};
G_ENUM_NAMES(Type_SignalEvent)
