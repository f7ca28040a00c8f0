#pragma once
// How a path runs between its points: straight from point to point, or on a
// Catmull-Rom curve through them. Templates name it by enumerator or number.

#include "engine/EngineEnum.h"

namespace engine {

#define ENGINE_PATH_INTERPOLATION_VALUES(X) \
  X(Linear, 0)                              \
  X(CatmullRom, 1)
ENGINE_ENUM(PathInterpolation, int, ENGINE_PATH_INTERPOLATION_VALUES)

}  // namespace engine
