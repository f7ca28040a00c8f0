#pragma once
// The steps of the pre-game chain: the states of GPreProcessCtrl.

#include <cstdint>

#include "core/EnumNames.h"

#define G_PRE_PROCESS_VALUES(X) \
  X(None, 0)                    \
  X(VersionInfo, 1)             \
  X(Title, 2)                   \
  X(Login, 3)                   \
  X(Patch, 4)                   \
  X(Max, 5)
G_ENUM(ePreProcess, int32_t, G_PRE_PROCESS_VALUES)
