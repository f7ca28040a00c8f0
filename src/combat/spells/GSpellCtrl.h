#pragma once
// A unit's spell replay: the server announces every phase of a spell and this
// controller plays it on the unit. It takes the unit's spell messages (cast,
// fire, cancel, channel), the damage messages the unit dealt, the knock-backs,
// knock-downs, pulls and rushes, and the shoot, shot-end and rush signals of
// the unit's animations; it keeps one pooled GSpellData per spell in progress,
// drives the unit's GSpellStateCtrl through the phases of the current spell,
// decides when a spell is finished and routes damage and forced moves.
//
// There is no queue of spells: a cast or fire of another spell replaces the
// current one at once. A record is released (OnSpellEnd of the unit, then back
// to the pool) once its action has ended, its phases are over and none of its
// missiles flies.
//
// One per unit, made with it: Create when the unit is created, OnFreeItem when
// it goes back to its pool, Destroy when it is destroyed. Main thread only.

#include <cstdint>
#include <vector>

#include "combat/spells/GSpellDataList.h"
#include "combat/spells/GSpellStateCtrl.h"
#include "combat/spells/SpellDataDestroyType.h"
#include "engine/Math.h"
#include "masterdata/types/Type_Job.h"
#include "net/protocol/records/CombatMessages.h"

class GPlayer;
class GSEvent_Rush;
class GSpellData;
class GUnit;

class GSpellCtrl {
 public:
  GSpellCtrl() = default;
  GSpellCtrl(const GSpellCtrl&) = delete;
  GSpellCtrl& operator=(const GSpellCtrl&) = delete;

  bool Create(GUnit* owner);
  void Destroy();
  void OnFreeItem();
  GUnit* GetUnit() const { return m_UnitObj; }
  void Update() { m_ActionCtrl.Update(); }

  bool IsActive() const { return m_ActionCtrl.IsActive(); }
  bool CanStand() const { return !IsActive(); }
  bool CanMove() const { return m_ActionCtrl.CanMove(); }
  bool CanHit() const { return m_ActionCtrl.CanHit(); }

  void RecvCast(const NDSpellCast& dataCast);
  void RecvFire(const NDSpellFire& dataFire);
  void RecvChannelStart(const NDSpellChannelStart& /*data*/) {}
  void RecvChannelUpdate(const NDSpellChannelUpdate& data);
  void RecvSpellCancel(int32_t spellID);

  void AddDamageInfo(const NDDamage& data);
  void AddKnockBack(const NDKnockBack& data);
  void AddKnockDown(const NDKnockDown& data);
  void AddPull(const NDPull& data);
  void AddRushInfo(const NDRush& data);

  void OnSignalShot(int32_t shootEvent);
  void OnSignalShotEnd();
  // The rush signal's payload; none when the signal carried no rush payload,
  // which pairs as a rush that turns the unit to its dash.
  void OnSignalRush(const GSEvent_Rush* rushEvent);

  // Releases the record when its spell is finished (see the header).
  void CheckSpellFinish(GSpellData* spellData, SpellDataDestroyType destroyType = SpellDataDestroyType::None);
  bool IsCurrentActionSpell(const GSpellData* spellData) const;
  void OnDestroySpellData(const GSpellData* spellData);
  engine::Vector3 GetActiveSpellScale() const;

  GSpellStateCtrl& GetActionCtrl() { return m_ActionCtrl; }
  GSpellDataList& GetSpellDataList() { return m_ListSpellData; }
  GSpellData* GetCastSpellData() const { return m_CastSpellData; }

  // A spell whose row is missing or names no animation at all: its casts are
  // dropped and the unit is not told to stand after its phases.
  static bool IsIgnoreSpell(int32_t spellId);
  // Loads ahead the animations, effects and sounds of the spells of a card
  // list (and of the player's basic attacks), of a list of spells, or of a
  // job's basic attacks. Without a unit only effects and sounds load.
  static void PreLoad(const std::vector<int32_t>* cardList, GPlayer* targetPlayer);
  static void PreLoadSpell(const std::vector<int32_t>& spellList, GUnit* targetUnit);
  static void PreLoadJob(Type_Job targetJob, GUnit* targetUnit);

 private:
  GSpellStateCtrl m_ActionCtrl;
  GUnit* m_UnitObj = nullptr;
  GSpellData* m_CastSpellData = nullptr;
  GSpellDataList m_ListSpellData;
};
