#pragma once
// Class of characters, cards and items. The value names are also the names of
// the job's resource folders and animation clips ("Warrior", "Magician", "Assassin").

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_Job : int32_t {
  None = 0,
  Warrior = 1,
  Magician = 2,
  Assassin = 3,
  Max = 4,
};
G_ENUM_NAMES(Type_Job)
