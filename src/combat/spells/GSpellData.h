#pragma once
// The record of one spell in progress on one unit: its spell row, the server's
// cast and fire messages, its damage and shot controllers, its main target,
// the missiles it has in flight and whether its action has ended.
//
// Records are pooled (GSpellDataPool) and reused: free (no owner, no row, no
// messages), then live from Create to Destroy. The damage controller, the shot
// controller and the missile list are made once with the record. The missiles
// belong to the projectile manager; the list only names those still flying,
// and each leaves it through OnMissileEnd. Main thread only.

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "combat/spells/GSpellDamageCtrl.h"
#include "combat/spells/GSpellShotCtrl.h"
#include "combat/spells/eSpellState.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "masterdata/types/Type_BattleControl.h"
#include "net/protocol/records/CombatMessages.h"

class DBC_Spell;
class GProjectile;
class GSpellCtrl;
class GUnit;

class GSpellData {
 public:
  GSpellData();
  GSpellData(const GSpellData&) = delete;
  GSpellData& operator=(const GSpellData&) = delete;

  // --- life ---
  // False (with a warning) without an owner or without a spell row.
  bool Create(GSpellCtrl* owner, int32_t spellId);
  void Destroy();
  bool IsSafe() const { return m_Owner != nullptr; }
  bool IsDestroy() const { return m_Owner == nullptr; }

  // --- messages ---
  // Kept when the message names this record's spell; else a warning and false.
  bool RecvCast(const NDSpellCast& dataCast);
  bool RecvFire(const NDSpellFire& dataFire);
  void RecvDamageInfo(const NDDamage& data);
  const std::optional<NDSpellCast>& GetCastInfo() const { return m_CastInfo; }
  const std::optional<NDSpellFire>& GetFireInfo() const { return m_FireInfo; }
  bool IsCastSpell() const { return m_CastInfo.has_value(); }
  bool IsFireSpell() const { return m_FireInfo.has_value(); }

  // --- identity and table ---
  uint32_t GetUniqueId() const { return m_UniqueId; }
  int32_t GetSpellID() const;
  const DBC_Spell* GetSpellTable() const;
  GSpellCtrl* GetOwner() const { return m_Owner; }
  GUnit* GetUnit() const;
  GSpellDamageCtrl* GetDamageCtrl() { return &m_DamageCtrl; }
  GSpellShotCtrl* GetShotCtrl() { return &m_ShotCtrl; }
  Type_BattleControl GetBattleControl() const;

  // --- targets, from the fire message (each warns without one) ---
  engine::Vector3 GetDestPos() const;
  std::vector<uint64_t> GetHitTargets() const;
  int32_t GetHitTargetCount() const;
  bool HasTarget() const;
  uint64_t GetMainTargetID() const;
  GUnit* GetMainTargetObj();

  // --- action and missiles ---
  void SetActionEnd() { m_IsActionEnd = true; }
  void SpellCancel() { m_IsActionEnd = true; }
  void ShotEnd();
  bool IsActionEnd() const { return m_IsActionEnd; }
  bool CanMove() const { return m_IsActionEnd; }
  bool CanHit() const { return m_IsActionEnd; }
  // The action has ended and no missile of the spell is in flight.
  bool IsFinish() const { return m_IsActionEnd && m_MissileList.empty(); }
  void Shot(int32_t shootEvent);
  void AddMissile(GProjectile* projectile);
  const std::vector<GProjectile*>& GetMissileList() const { return m_MissileList; }
  // A missile of the spell has arrived (none: it could not be made): its end
  // effect plays and the spell is released when this was its last one.
  // `customData` is the missile's GProjectileUserData.
  void OnMissileEnd(GProjectile* proj, const std::any& customData);

  // --- presentation ---
  // The clip of a phase for the caster's kind ("CH_{job}_{column}" for a
  // player, "{AnimationName}_{column}" for a monster).
  std::string GetAnimName(eSpellState state) const;
  bool HasAnimation(eSpellState state) const;
  engine::Vector3 GetActiveSpellScale() const;

 private:
  const std::string* AnimColumn(eSpellState state) const;

  GSpellCtrl* m_Owner = nullptr;
  const DBC_Spell* m_DbSpell = nullptr;
  std::optional<NDSpellCast> m_CastInfo;
  std::optional<NDSpellFire> m_FireInfo;
  GSpellDamageCtrl m_DamageCtrl;
  GSpellShotCtrl m_ShotCtrl;
  engine::Ref<GUnit> m_MainTarget;
  std::vector<GProjectile*> m_MissileList;
  bool m_IsActionEnd = false;
  uint32_t m_UniqueId = 0;
};
