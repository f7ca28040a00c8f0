/*
 * Simulates one combatant step by step, with virtual hooks through which derived units change how
 * they are created, choose targets, fight and die. Create takes the record that the simple
 * accessors read, and without a record they answer zero or none. Base values and aura modifiers
 * are stored apart from the calculated stats, so a modifier can be taken off again without losing
 * the base. Behaviour is requested through SetNextState, and the state machine's steps then carry
 * it out. Property changes gather in one bag until CollectUpdateData passes them to the client
 * object.
 */
#pragma once
// A unit of the battle tutorial's simulated world: the player, a monster, the
// boss or a minion. It pairs a data record (the GUnitData family the client
// objects use) with the client object that shows it, and keeps what the game
// server would keep for it: stats and their aura modifiers, formula constants,
// damage ranges, counted unit flags, aggro, auras, spells, the changed
// properties waiting for the client object, and a behaviour state machine.
//
// The world owns its units (shared pointers) from creation until it destroys
// them; a unit removed from the world is dropped, not destroyed. Positions are
// read from the client object while it lives, else the record's creation
// place. Elapsed times are whole milliseconds of the world step. Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GFSMStateCtrl.h"
#include "core/ObjectArray.h"
#include "engine/Delegate.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "masterdata/types/Type_Ability.h"
#include "masterdata/types/Type_School.h"
#include "core/codec/GPropertyBag.h"
#include "net/protocol/GUnitData.h"
#include "net/protocol/records/CombatMessages.h"
#include "tutorial/simulation/GAggroCtrl.h"
#include "tutorial/simulation/GCountBitFlag.h"
#include "tutorial/simulation/SpellAuraCtrl.h"

class DBC_Spell;
struct DBC_FormulaConstants;
class GObject;
class Minion;
namespace Tutorial::Spells {
class Spell;
class SpellCast;
struct DamageAction;
}  // namespace Tutorial::Spells
namespace Util {
class BoundingOBBBox;
}  // namespace Util

namespace Tutorial {
// Max is the number of kinds, not a kind. m_AuraModifier has its row count written as a literal 4,
// so a new kind placed before Max needs that array enlarged too.
enum class UnitModifierType : int32_t { Base = 0, Total = 1, BasePct = 2, TotalPct = 3, Max = 4 };
}  // namespace Tutorial

// Weak handles come from weak_from_this, so a unit has to be owned by a shared_ptr. For one on the
// stack, or still in its constructor, Handle returns an empty handle that reads as no unit.
class GVirtualObject : public std::enable_shared_from_this<GVirtualObject> {
 public:
// One list holds the states and their numbers. It stays defined after the enum, so other code can
// expand it with its own X, for example into a table of names that cannot drift from the enum. The
// explicit values mean that inserting a line does not renumber the others.
#define G_VIRTUAL_OBJECT_STATE_VALUES(X) \
  X(Idle, 0)                             \
  X(Attack, 1)                           \
  X(SpellCast, 2)                        \
  X(Damage, 3)                           \
  X(MoveToTarget, 4)                     \
  X(MoveToPosition, 5)                   \
  X(Stop, 6)                             \
  X(RushCast, 7)                         \
  X(Rush, 8)                             \
  X(Dead, 9)                             \
  X(RemoveWait, 10)
  enum class eState : int32_t {
#define G_VO_STATE_ENUMERATOR_(name, value) name = value,
    G_VIRTUAL_OBJECT_STATE_VALUES(G_VO_STATE_ENUMERATOR_)
#undef G_VO_STATE_ENUMERATOR_
  };
  using StateCtrl = GFSMStateCtrl<eState>;
  // Listener events: "OnChangeHPEvent", "OnDamageEvent", "OnAttackEvent", "OnSpellCast".
  using OnCallBackFunc = engine::MulticastDelegate<void(const std::string&, const ObjectArray&)>;
  // One queued entry of m_listSpellData. AddSpell fills it by position, so the order of the two
  // fields matters.
  struct __stSpellData {
    int32_t m_SpellID = 0;
    float m_fDelay = 0;
  };
  static constexpr int32_t RushSpellID = 1;
  // Sizes the stat arrays below. A Type_Ability used as an index must lie in 0 to 47, and
  // std::array's operator[] does not check it.
  static constexpr int32_t kAbilityCount = 48;
  static constexpr int32_t kRegenMpMillis = 7000;

  GVirtualObject();
  virtual ~GVirtualObject();
  // A copy would share the record and client object with the original while keeping separate stats
  // and flags, so units are passed by pointer only.
  GVirtualObject(const GVirtualObject&) = delete;
  GVirtualObject& operator=(const GVirtualObject&) = delete;

  // --- life ---
  virtual bool Create(std::shared_ptr<GUnitData> record);
  virtual void Destroy();
  virtual void InitObjectData() {}
  virtual void Update(int32_t elapsedMs);

  uint64_t GetObjectID() const { return m_ObjectData ? m_ObjectData->ObjectId : 0; }
  template <class T>
  T* GetObjectData() const {
    // Gives null both when there is no record and when the record is of another type, so callers
    // test the result before using it. The pointer is borrowed from m_ObjectData.
    return dynamic_cast<T*>(m_ObjectData.get());
  }
  // This is a reference to the member itself, so it follows later changes to it. Copy the
  // shared_ptr to keep the record alive beyond the unit's own hold on it.
  const std::shared_ptr<GUnitData>& ObjectData() const { return m_ObjectData; }
  GAggroCtrl* GetAggroCtrl() const { return m_AggroCtrl.get(); }
  GObject* Unit() const;
  void SetUnit(GObject* unit);

  // --- properties ---
  int32_t Hp() const { return m_ObjectData ? m_ObjectData->Hp : 0; }
  void SetHp(int32_t v);
  int32_t Mp() const { return m_ObjectData ? m_ObjectData->Mp : 0; }
  void SetMp(int32_t v);
  int32_t Level() const { return m_ObjectData ? m_ObjectData->Level : 0; }
  void SetLevel(int32_t v) {
    // Writes straight to the record: nothing is added to m_mapUpdateDatas and no stat is
    // recalculated here. Without a record the call does nothing.
    if (m_ObjectData) m_ObjectData->Level = v;
  }
  Type_School DmgSchool() const { return m_ObjectData ? static_cast<Type_School>(m_ObjectData->School) : Type_School::None; }
  void SetDmgSchool(Type_School v) {
    if (m_ObjectData) m_ObjectData->School = static_cast<int32_t>(v);
  }
  // The maximum lives in the stats as a float and the cast drops the fraction, so 120.9 reads as
  // 120. Going in through SetHpMax, whole numbers are exact only up to 16777216; 16777217 would be
  // stored as 16777216.
  virtual int32_t HpMax() const { return static_cast<int32_t>(GetAbility(Type_Ability::HPMax)); }
  virtual void SetHpMax(int32_t v) { SetAbility(Type_Ability::HPMax, static_cast<float>(v)); }
  virtual int32_t MpMax() const { return static_cast<int32_t>(GetAbility(Type_Ability::MPMax)); }
  virtual void SetMpMax(int32_t v) { SetAbility(Type_Ability::MPMax, static_cast<float>(v)); }
  float Strength() const { return GetAbility(Type_Ability::Strength); }
  float Intelligence() const { return GetAbility(Type_Ability::Intelligence); }
  float Vitality() const { return GetAbility(Type_Ability::Vitality); }
  float Wisdom() const { return GetAbility(Type_Ability::Wisdom); }
  float Concentration() const { return GetAbility(Type_Ability::Concentration); }

  // The eleven formula constants of the unit's table row.
  void SetFormulaConstants(const DBC_FormulaConstants& c);

  // --- stats ---
  float GetAbility(Type_Ability stat) const;
  void SetAbility(Type_Ability stat, float value);
  float GetBaseStat(Type_Ability stat) const;
  // The update argument defaults to true. A caller that passes false, say while loading several
  // base values, is responsible for calling UpdateStat before relying on the results.
  void SetBaseStat(Type_Ability stat, float value, bool update = true);
  float GetStatModValue(Type_Ability stat, Tutorial::UnitModifierType type) const;
  // The same method puts a modifier on and takes it off, depending on apply. Removal therefore
  // needs the same stat, type and value that were applied, or a remainder stays in m_AuraModifier.
  void ApplyStatModifier(Type_Ability stat, Tutorial::UnitModifierType type, float value, bool apply);
  float GetTotalStatValue(Type_Ability stat) const;
  void UpdateStat(Type_Ability stat);
  // Does nothing at this level, like UpdateMaxMp; a unit type whose mana follows from its stats
  // has to override them.
  virtual void UpdateRegenMp() {}
  virtual void UpdateWisdom();
  virtual void UpdateVitality();
  virtual void UpdateIntelligence();
  virtual void UpdateConcentration();
  virtual void UpdateStrength();
  virtual void UpdateMaxHealth();
  virtual void UpdateMaxMp() {}
  virtual void UpdateResist();
  virtual void UpdateAmplify();

  // Pushes the changed properties to the client object; false when none changed.
  bool CollectUpdateData();
  // Discards what is pending without sending it. Changes not yet pushed by CollectUpdateData are
  // lost to the client object, although the record keeps them.
  void ClearUpdateData() { m_mapUpdateDatas.clear(); }
  const GPropertyBag& PendingUpdates() const { return m_mapUpdateDatas; }

  // Asks the auras alone. Death and a cast in progress are separate questions, answered by IsDead
  // and IsCasting.
  bool CanSpell() const { return Auras.CanSpell(); }
  bool CanMove() const { return Auras.CanMove(); }

  // --- geometry (flat values ignore y) ---
  engine::Vector3 GetPos() const;
  engine::Vector3 GetPos2D() const;
  engine::Vector3 GetForward() const;
  void SetForward(const engine::Vector3& direction);
  engine::Vector3 GetPointInFront(float distance) const;
  bool IsInFront(const GVirtualObject* target) const;
  float CalcDistance(const GVirtualObject* target) const;
  float CalcDistance(const engine::Vector3& position) const;
  float GetAttackRange(const GVirtualObject* target) const;
  bool IsAttackableRange(const GVirtualObject* target) const;
  // The three searches return borrowed pointers that do not keep the units alive. Use them within
  // the step, and keep a Handle for anything needed later.
  std::vector<GVirtualObject*> GetAlliedPlayerInRadius(float radius);
  std::vector<GVirtualObject*> GetHostileUnitInRadius(float radius);
  std::vector<GVirtualObject*> GetHostileUnitInOBB(const Util::BoundingOBBBox& box);
  int32_t Faction() const { return m_ObjectData ? m_ObjectData->Faction : 0; }

  // --- damage, healing, knocks, flags, death ---
  int32_t SpellDamage(GVirtualObject* victim, const DBC_Spell* row, int32_t divide, HitFlags flags);
  // Differs from the overload above only in its third argument: 2 selects the divisor, 0.5f the
  // percentage, and a plain 0.5 is a double that converts equally well to both and does not
  // compile.
  int32_t SpellDamage(GVirtualObject* victim, const DBC_Spell* row, float percent, HitFlags flags);
  // An override in a derived class hides the other SpellDamage overloads for calls made through
  // that class, unless it brings them in with a using declaration.
  virtual int32_t SpellDamage(GVirtualObject* victim, int32_t spellId, float dmg1, float dmg2, Type_School school,
                              float schoolValue, bool physical, int32_t aggro, HitFlags flags);
  int32_t SpellDamage(GVirtualObject* victim, int32_t spellId, int32_t damage, Type_School school, int32_t aggro,
                      HitFlags flags);
  // The flags are taken by reference, so the calculation can report how the hit turned out to its
  // caller. The SpellDamage overloads take them by value, and changes made there do not come back.
  int32_t CalcPhysicDamage(GVirtualObject* victim, float dmg1, float dmg2, Type_School school, float schoolValue,
                           HitFlags& flags);
  int32_t CalcMagicDamage(GVirtualObject* victim, float dmg1, float dmg2, Type_School school, float schoolValue,
                          HitFlags& flags);
  bool ChancePhysicCritical() const;
  bool ChanceMagicCritical() const;
  float PhysicDefenseRate(int32_t attackerLevel) const;
  float MagicDefenseRate(int32_t attackerLevel) const;
  float SoulDefenseRate(int32_t attackerLevel) const;
  float CalcSchoolPowerRate(const GVirtualObject* victim, Type_School school, float schoolValue) const;
  static bool IsAgainstSchool(Type_School attack, Type_School victim);
  float GetAmplify(Type_School school) const;
  float GetResist(Type_School school) const;
  // Immunity is counted per school, so overlapping sources can coexist: after two increments and
  // one decrement the school is still immune. Each increment needs its own decrement.
  void IncSchoolImmune(Type_School school);
  void DecSchoolImmune(Type_School school);
  bool IsSchoolImmune(Type_School school) const;
  bool ChanceAbnormal(int32_t /*chance*/) const { return true; }
  void OnDamage(GVirtualObject* attacker, const Tutorial::Spells::DamageAction& action);
  void SendDamagePacket(int32_t damage, int32_t spellId, HitFlags flags, GVirtualObject* victim);
  void Heal(GVirtualObject* healer, int32_t spellId, int32_t amount);
  void KnockBack(GVirtualObject* attacker, int32_t speed, float distance);
  void KnockDown(GVirtualObject* attacker, float speed, float distance, int32_t time);
  // Flags are counted, so a flag added by two effects stays set until both have removed it. Pair
  // each call with one RemoveUnitFlag for the same flags.
  void AddUnitFlag(UnitFlags flags);
  void RemoveUnitFlag(UnitFlags flags);
  int32_t GetUnitFlags() const { return m_UnitFlag.GetValue(); }
  virtual bool Die();
  bool IsDead() const;
  virtual bool IsBoss() const { return false; }

  // --- behaviour ---
  void InitState();
  void SetNextState(eState state, bool force);
  eState State() const;
  // Takes seconds, unlike Update and the rush timer, which work in milliseconds. Half a second is
  // 0.5 here, while 500 would mean more than eight minutes.
  void SetDeleyTime(float seconds);
  void Stop() { SetNextState(eState::Stop, true); }
  void SetTargetPos(const engine::Vector3& position, bool force);
  engine::Vector3 GetTargetPos() const { return m_vTargetPos; }
  virtual GVirtualObject* SearchTarget();
  virtual void SelectTarget(GVirtualObject* target, bool force);
  GVirtualObject* GetTarget() const;
  GVirtualObject* GetObjectMostAggro();
  // Appends without looking for duplicates, so adding the same spell twice leaves two entries, in
  // the order they were added.
  void AddSpell(int32_t spellId, float delay) { m_listSpellData.push_back({spellId, delay}); }
  std::shared_ptr<Tutorial::Spells::Spell> FireSpell(int32_t spellId);
  engine::Vector3 Rush(const engine::Vector3& direction, float speed, float distance);
  engine::Vector3 Rush(GVirtualObject* target, float speed, float distance);
  // The time a rush of that speed and distance may take, in milliseconds.
  static int32_t CalcRushTimeMs(float speed, float distance);
  void SendStopPacket();
  void OnArrivedEvent(bool complete);
  void AddDelayedSpell(std::shared_ptr<Tutorial::Spells::Spell> spell);
  void UpdateDelayedSpell(int32_t elapsedMs);
  bool CheckCondition(StateCtrl& ctrl, eState current, eState next);
  // Looks at CurrSpell only, so a cast that is merely held in ReadySpell does not count. CurrSpell
  // has to be cleared when a spell ends, or the unit keeps reading as casting.
  bool IsCasting() const { return CurrSpell != nullptr; }
  // Tests only for a missing record, so a unit that has not been given one yet also reads as
  // destroyed.
  bool IsDestroyed() const { return m_ObjectData == nullptr; }

  // States' begin and update steps.
  virtual void OnIdle();
  virtual void OnAttack_Begin();
  virtual void OnSpellCast();
  virtual void OnMoveToTarget_Begin();
  virtual void OnMoveToTarget();
  virtual void OnMoveToPosition_Begin();
  virtual void OnStop_Begin();
  virtual void OnRushCast_Begin();
  virtual void OnRush_Begin();
  virtual void OnRush();
  virtual void OnDead_Begin();
  virtual void OnRemove_Begin();

  // --- fields ---
  std::array<int32_t, 7> m_SchoolImmune{};
  engine::Vector3 m_Pos;
  std::vector<std::shared_ptr<GVirtualObject>> m_listTempVirtualObject;
  std::vector<__stSpellData> m_listSpellData;
  // These are owning references, so a listed minion stays alive even after the world lets go of
  // it. A minion that held its owner the same way would form a cycle that frees neither; a weak
  // handle avoids that.
  std::vector<std::shared_ptr<Minion>> m_listMinion;
  int32_t m_RegenMPTime = 0;
  Tutorial::Spells::SpellAuraCtrl Auras;
  // Shared ownership keeps a spell waiting here alive after CurrSpell has moved on to another one.
  std::vector<std::shared_ptr<Tutorial::Spells::Spell>> m_DelayedSpell;
  engine::Vector3 m_vRushTarget;
  float m_fRushVelocity = 0;
  float m_fRushDistance = 0;
  // Milliseconds the current rush may still take: its travel time and a
  // little more, after which it ends where the client object stands.
  int32_t m_RushTimeLeftMs = 0;
  engine::Vector3 m_vTargetPos;
  float AggroConstant = 0;
  float BodyRadius = 0;
  float CombatReach = 0;
  bool IsImmuned = false;
  std::shared_ptr<Tutorial::Spells::SpellCast> ReadySpell;
  std::shared_ptr<Tutorial::Spells::Spell> CurrSpell;
  int32_t AttackTimer = 0;
  // All events go through this one delegate, so a listener receives each of them and must compare
  // the name. A misspelt name still compiles and simply never matches.
  OnCallBackFunc CallBackFunc;
  float PhysicMinAp = 0, PhysicMaxAp = 0, MagicMinAp = 0, MagicMaxAp = 0;
  float WeaponAp = 0;
  float AccuracyMin = 0, AccuracyMax = 0, AccuracyBasic = 0, AvoMin = 0, AccuracyConstant = 0;
  float CriticalMax = 0, CriticalDamageMax = 0, SoulDamageMax = 0, DamageConstant = 0, ProtectConstant = 0;
  float PhysicDamagePercent = 0, MagicDamagePercent = 0, SoulDamagePercent = 0;

 protected:
  void RaiseEvent(const std::string& name, GVirtualObject* unit);
 public:
  // A unit's weak handle (targets held across steps read as none once it is gone).
  static std::weak_ptr<GVirtualObject> Handle(GVirtualObject* unit) {
    return unit ? unit->weak_from_this() : std::weak_ptr<GVirtualObject>();
  }

 protected:

  engine::Ref<GObject> m_ClientUnit;
  std::shared_ptr<GUnitData> m_ObjectData;
  std::unique_ptr<GAggroCtrl> m_AggroCtrl;
  // Held weakly so that targeting a unit does not prolong its life. Once the target is freed,
  // locking this gives null, so the target has to be checked again in each step.
  std::weak_ptr<GVirtualObject> m_TargetObject;
  GCountBitFlag m_UnitFlag;
  GPropertyBag m_mapUpdateDatas;
  std::unique_ptr<StateCtrl> m_StateCtrl;
  // Indexed by modifier kind first and stat second, which makes 4 rows of 48 floats. The braces
  // zero them all before the constructor body runs.
  std::array<std::array<float, kAbilityCount>, 4> m_AuraModifier{};
  std::array<float, kAbilityCount> m_BaseStat{};
  std::array<float, kAbilityCount> m_CalcResultStat{};

 private:
  // Common calculation behind the physical and magic variants: it takes the same arguments plus
  // the bool that tells the two apart. A change here affects both.
  int32_t CalcDamage(GVirtualObject* victim, float dmg1, float dmg2, Type_School school, float schoolValue,
                     HitFlags& flags, bool physical);
};
