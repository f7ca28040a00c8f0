#pragma once
// Field camera; also the game camera's modes (eGameCameraMode names the same
// enumeration).

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_CAMERA_VALUES(X) \
  X(None, 0) \
  X(LookAt, 1) \
  X(Watching, 2) \
  X(PathCamera, 3) \
  X(LinkCamera, 4) \
  X(SkillGuide, 5) \
  X(CameraAnim, 6) \
  X(Max, 7)
G_ENUM(Type_Camera, int32_t, G_TYPE_CAMERA_VALUES)
