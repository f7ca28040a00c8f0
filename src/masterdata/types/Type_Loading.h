#pragma once
// Kinds of loading page shown during a game-mode change.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_Loading : int32_t {
  None = 0,
  Tiploading = 1,
  ScenarioLoading = 2,
  CardLoading = 3,
  ArenaLoading = 4,
  PVPLoading = 5,
  CardSchoolLoading = 6,
  CardAwakeLoading = 7,
  Max = 8,
};
G_ENUM_NAMES(Type_Loading)
