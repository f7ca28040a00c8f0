/*
 * Defines the name table of the damage motions and renders a damage record as text, reading death
 * from the Killed flag.
 */
#include "combat/spells/DamageInfo.h"

#include "core/EnumFlags.h"
#include "core/GFormat.h"

G_ENUM_TABLE(DamageMotionType, G_DAMAGE_MOTION_TYPE_VALUES)

std::string DamageInfo::ToString() const {
  const bool isDead = gflags::HasAny(packet.HitFlags, HitFlags::Killed);
  return GFormat::Format("Attacker[{0}] Target[{1}] Damage[{2}] SpellId[{3}] IsDead[{4}]", packet.Attacker,
                         packet.Target, packet.Damage, packet.SpellId, isDead);
}
