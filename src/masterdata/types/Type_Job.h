#pragma once
// Class of characters, cards and items. The value names are also the names of
// the job's resource folders and animation clips ("Warrior", "Magician", "Assassin").

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_JOB_VALUES(X) \
  X(None, 0) \
  X(Warrior, 1) \
  X(Magician, 2) \
  X(Assassin, 3) \
  X(Max, 4)
G_ENUM(Type_Job, int32_t, G_TYPE_JOB_VALUES)
