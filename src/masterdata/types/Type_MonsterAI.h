#pragma once
// Monster AI kinds (run by the server).

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_MONSTER_AI_VALUES(X) \
  X(None, 0) \
  X(MeleeNormal, 1) \
  X(MeleeSkill, 2) \
  X(MageFix, 3) \
  X(MageSkill, 4) \
  X(MageLoiter, 5) \
  X(Raid, 6) \
  X(Max, 7)
G_ENUM(Type_MonsterAI, int32_t, G_TYPE_MONSTER_AI_VALUES)
