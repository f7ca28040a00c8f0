#pragma once
// The modes of the game camera; the master data's Type_Camera has the same values.

#include <cstdint>

#include "core/EnumNames.h"

#define G_E_GAME_CAMERA_MODE_VALUES(X) \
  X(None, 0)                           \
  X(LookAt, 1)                         \
  X(Watching, 2)                       \
  X(PathCamera, 3)                     \
  X(LinkCamera, 4)                     \
  X(SkillGuide, 5)                     \
  X(CameraAnim, 6)                     \
  X(Max, 7)
G_ENUM(eGameCameraMode, int32_t, G_E_GAME_CAMERA_MODE_VALUES)
