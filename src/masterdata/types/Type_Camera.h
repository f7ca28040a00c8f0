#pragma once
// Field camera; the numbers equal the game camera's modes.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_Camera : int32_t {
  None = 0,
  LookAt = 1,
  Watching = 2,
  PathCamera = 3,
  LinkCamera = 4,
  SkillGuide = 5,
  CameraAnim = 6,
  Max = 7,
};
G_ENUM_NAMES(Type_Camera)
