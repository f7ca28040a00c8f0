#pragma once
// Applies the server's hits and forced moves on the client. One controller
// sits in each spell record and applies the damage of that spell while it is
// the attacker's current one, from the attacker's right hand; the static forms
// apply whatever belongs to no spell in progress (from the attacker's position,
// the hit effect placed from its chest) and every knock-back, knock-down and
// pull. Everything is applied when its message arrives; a unit missing on the
// client drops the message after a log line. Main thread only.

#include "engine/Math.h"
#include "net/protocol/records/CombatMessages.h"

struct DamageInfo;
class GSpellData;
class GUnit;

class GSpellDamageCtrl {
 public:
  void Create(GSpellData* spellData) { m_SpellData = spellData; }
  void Clear() { m_SpellData = nullptr; }
  GSpellData* GetSpellData() const { return m_SpellData; }
  // The attacker: the unit of the record's owner.
  GUnit* GetUnit() const;
  bool IsFinish() const { return true; }
  void ShotEnd() {}

  // Damage of the attacker's current spell.
  void AddDamage(const NDDamage& data);
  void Damage(const DamageInfo& damage, const engine::Vector3& attackPos);

  static void GlobalDamageAction(const NDDamage& damage);
  static void GlobalKnockBack(const NDKnockBack& data);
  static void GlobalKnockDown(const NDKnockDown& data);
  static void GlobalPull(const NDPull& data);

 private:
  GSpellData* m_SpellData = nullptr;
};
