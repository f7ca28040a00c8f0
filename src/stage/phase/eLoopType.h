#pragma once
// How an NPC walks the way points of Implement_SpawnNpcWayPoint.

#include <cstdint>

#include "core/EnumNames.h"

namespace Phase {

#define G_PHASE_LOOP_TYPE_VALUES(X) \
  X(Once, 0)                        \
  X(Repeat, 1)                      \
  X(Revert, 2)
G_ENUM(eLoopType, int32_t, G_PHASE_LOOP_TYPE_VALUES)

}  // namespace Phase
