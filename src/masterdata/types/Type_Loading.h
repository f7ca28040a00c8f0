#pragma once
// Kinds of loading page shown during a game-mode change.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_LOADING_VALUES(X) \
  X(None, 0) \
  X(Tiploading, 1) \
  X(ScenarioLoading, 2) \
  X(CardLoading, 3) \
  X(ArenaLoading, 4) \
  X(PVPLoading, 5) \
  X(CardSchoolLoading, 6) \
  X(CardAwakeLoading, 7) \
  X(Max, 8)
G_ENUM(Type_Loading, int32_t, G_TYPE_LOADING_VALUES)
