/*
 * Turns damage and forced-move records into calls on the units they name. A spell's own damage
 * goes from AddDamage to Damage with the attacker's hand as its origin, while the static forms
 * look units up by id and need no spell record. Both damage paths pass the same gate, ShowsHit,
 * and then do two things in order: the target's OnDamage, then the hit effect and sound.
 */
#include "combat/spells/GSpellDamageCtrl.h"

#include <cmath>

#include "combat/spells/DamageInfo.h"
#include "combat/spells/GSpellData.h"
#include "combat/spells/GSpellResHelper.h"
#include "core/EnumFlags.h"
#include "core/GLog.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GUnit.h"

namespace {
// Null both when there is no object manager and when the id finds no unit, so callers need a
// single check.
GUnit* FindUnit(uint64_t objectId) {
  GObjectMgr* objects = GObjectMgr::Get();
  return objects ? objects->Find<GUnit>(objectId) : nullptr;
}
bool IsTriggered(const NDDamage& data) { return gflags::HasAny(data.HitFlags, HitFlags::Triggered); }

// A hit the target shows: a damage value a server can mean (finite, 0 to
// 2,147,483,647) on a unit that is still alive. A value outside that is logged
// and shows nothing; a fallen unit takes no further hit.
bool ShowsHit(const GUnit& target, const NDDamage& data) {
  // The finite test has to come with the range test: NaN fails both comparisons and would
  // otherwise pass as valid. The bound is a double because a float cannot hold 2147483647 exactly.
  // So 0 is shown, while -1 and 2147483648 are refused.
  const double damage = data.Damage;
  if (!std::isfinite(damage) || damage < 0 || damage > 2147483647.0) {
    GLog::LogWarning("Damage of {0} to {1} is not a damage value: not shown", damage, data.Target);
    return false;
  }
  // Read before OnDamage runs, so the blow that brings the unit down still shows.
  if (!target.IsAlive()) {
    GLog::LogSpell("Damage to a fallen unit not shown. ID[{0}]", data.Target);
    return false;
  }
  return true;
}

// The knocked or pulled unit goes from the server's start to its destination.
template <class Record>
void ForcedMove(const Record& data, const char* missing,
                void (GObject::*move)(const engine::Vector3&, const engine::Vector3&, float)) {
  // Serves any record with ObjectId, CurrPos, DestPos and MoveSpeed. `missing` is a log format
  // whose {0} takes the unit's id, and `move` selects which GObject move is called.
  GUnit* unit = FindUnit(data.ObjectId);
  if (!unit) {
    GLog::LogWarning(missing, data.ObjectId);
    return;
  }
  (unit->*move)(static_cast<engine::Vector3>(data.CurrPos), static_cast<engine::Vector3>(data.DestPos),
                data.MoveSpeed);
}
}  // namespace

GUnit* GSpellDamageCtrl::GetUnit() const { return m_SpellData ? m_SpellData->GetUnit() : nullptr; }

void GSpellDamageCtrl::AddDamage(const NDDamage& data) {
  GUnit* attacker = GetUnit();
  // Without an attacker the blow is still applied, with the world origin as its starting point.
  const engine::Vector3 attackPos =
      attacker ? attacker->GetSocketWorldPos(Type_Socket::RightHand) : engine::Vector3::zero();
  Damage(DamageInfo(data), attackPos);
}

void GSpellDamageCtrl::Damage(const DamageInfo& damage, const engine::Vector3& attackPos) {
  GUnit* target = FindUnit(damage.packet.Target);
  if (!target) {
    GLog::LogSpell("Damage Target not find. ID[{0}]", damage.packet.Target);
    return;
  }
  if (!ShowsHit(*target, damage.packet)) return;
  target->OnDamage(GetUnit(), damage, attackPos);
  GSpellResHelper::PlayHit(damage.packet.SpellId, IsTriggered(damage.packet), attackPos, target);
}

// Both units must exist here, because the attacker's position and chest socket are read below; a
// missing attacker drops the hit even when the target is present.
void GSpellDamageCtrl::GlobalDamageAction(const NDDamage& damage) {
  GUnit* attacker = FindUnit(damage.Attacker);
  if (!attacker) {
    GLog::LogSpell("GlobalDamageAction Attacker not find. ID[{0}]", damage.Attacker);
    return;
  }
  GUnit* target = FindUnit(damage.Target);
  if (!target) {
    GLog::LogSpell("GlobalDamageAction Target not find. ID[{0}]", damage.Target);
    return;
  }
  if (!ShowsHit(*target, damage)) return;
  target->OnDamage(attacker, DamageInfo(damage), attacker->GetPos());
  GSpellResHelper::PlayHit(damage.SpellId, IsTriggered(damage), attacker->GetSocketWorldPos(Type_Socket::Chest),
                           target);
}

void GSpellDamageCtrl::GlobalKnockBack(const NDKnockBack& data) {
  ForcedMove(data, "GlobalKnockBack Target not find. ID[{0}]", &GObject::KnockBack);
}
void GSpellDamageCtrl::GlobalKnockDown(const NDKnockDown& data) {
  ForcedMove(data, "GlobalKnockDown Target not find. ID[{0}]", &GObject::KnockDown);
}
void GSpellDamageCtrl::GlobalPull(const NDPull& data) {
  ForcedMove(data, "GlobalPull Target not find. ID[{0}]", &GObject::Pull);
}
