#pragma once
// A damage event handed to the target's OnDamage: the server's damage record
// and the motion the target plays when the hit kills it (a hit, unless a
// later rule says otherwise).

#include <cstdint>
#include <string>

#include "core/EnumNames.h"
#include "net/protocol/records/CombatMessages.h"

#define G_DAMAGE_MOTION_TYPE_VALUES(X) \
  X(None, 0) \
  X(Hit, 1) \
  X(KnockBack, 2) \
  X(KnockDown, 3) \
  X(Max, 4)
G_ENUM(DamageMotionType, int32_t, G_DAMAGE_MOTION_TYPE_VALUES)

struct DamageInfo {
  NDDamage packet;
  DamageMotionType motionType = DamageMotionType::Hit;

  DamageInfo() = default;
  explicit DamageInfo(const NDDamage& data) : packet(data) {}

  // "Attacker[a] Target[t] Damage[d] SpellId[s] IsDead[True|False]".
  std::string ToString() const;
};
