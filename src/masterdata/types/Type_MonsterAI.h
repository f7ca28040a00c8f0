#pragma once
// Monster AI kinds (run by the server).

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_MonsterAI : int32_t {
  None = 0,
  MeleeNormal = 1,
  MeleeSkill = 2,
  MageFix = 3,
  MageSkill = 4,
  MageLoiter = 5,
  Raid = 6,
  Max = 7,
};
G_ENUM_NAMES(Type_MonsterAI)
