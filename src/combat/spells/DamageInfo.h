#pragma once
// A damage event handed to the target's OnDamage: the server's damage record
// and how the hit moves the target.

#include <cstdint>

#include "core/EnumNames.h"
#include "net/protocol/records/CombatMessages.h"

#define G_DAMAGE_MOTION_TYPE_VALUES(X) \
  X(None, 0) \
  X(Hit, 1) \
  X(KnockBack, 2) \
  X(KnockDown, 3)
G_ENUM(DamageMotionType, int32_t, G_DAMAGE_MOTION_TYPE_VALUES)

struct DamageInfo {
  NDDamage packet;
  DamageMotionType motionType = DamageMotionType::None;
};
