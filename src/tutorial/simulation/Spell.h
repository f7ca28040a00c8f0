#pragma once
// The simulated spell of the battle tutorial: one object per cast, made by the
// spell factory for a spell row's script id, owned (shared) by its caster while
// it is the caster's current or delayed spell. Every time a script schedules is
// on the spell's own millisecond clock, which starts at 0 when the spell is made
// and advances only while the spell is updated; script times count from the
// start of the fire (the row's casting time is added). Also here: the target
// record of one cast, the pending cast a unit keeps, and the record of one hit.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "masterdata/types/Type_School.h"
#include "masterdata/types/Type_SignalEvent.h"
#include "net/protocol/records/CombatMessages.h"

class DBC_Card;
class DBC_Spell;
class GVirtualObject;
class GVirtualPlayer;

namespace Tutorial::Spells {

class SpellTimer {
 public:
  struct TimerData {
    int32_t Cost = 0;
    std::function<void()> Func;
  };
  void Update(int32_t elapsedMs);
  void AddAction(int32_t ms, std::function<void()> action, bool useRelative);
  void Reset() { m_ElapsedTime = 0; }
  void Dispose() { m_Schedule.clear(); }
  int32_t Count() const { return static_cast<int32_t>(m_Schedule.size()); }
  int32_t ElapsedTime() const { return m_ElapsedTime; }

 private:
  std::vector<TimerData> m_Schedule;
  int32_t m_ElapsedTime = 0;
};

// The target record of one cast, filled by the caller before Prepare.
class SpellTarget {
 public:
  void SetTarget(uint64_t victimId) { TargetUnits.push_back(victimId); }
  // Nothing for none; else the unit target, its position and its id.
  void SetUnitTarget(GVirtualObject* victim);
  GVirtualObject* UnitTarget() const;

  std::vector<uint64_t> TargetUnits;
  engine::Vector3 DestPos;
  float Direction = 0;
  std::weak_ptr<GVirtualObject> m_UnitTarget;
  const DBC_Card* TriggeredByCard = nullptr;
  int32_t ConsumeMp = 0;
};

class Spell : public std::enable_shared_from_this<Spell> {
 public:
  Spell();
  virtual ~Spell();
  Spell(const Spell&) = delete;
  Spell& operator=(const Spell&) = delete;

  static std::map<int32_t, std::map<Type_SignalEvent, int32_t>>& SpellSignalCollections();

  // False (with a warning) when the spell row is missing: the spell stays without data.
  bool Init(GVirtualObject* owner, int32_t spellId);
  void Prepare(std::shared_ptr<SpellTarget> target);
  void Update(int32_t elapsedMs);
  void Finished(bool force);
  void Cancle();
  void FinishChargeChannel();

  void AddAction(int32_t time, std::function<void()> callback, bool useRelative = false);
  int32_t AddSignalAction(Type_SignalEvent signal, std::function<void()> callback);
  int32_t GetSignalTime(Type_SignalEvent signal) const;
  void AddRangedDamage(GVirtualObject* victim, int32_t speed, std::function<void(GVirtualObject*)> callback,
                       int32_t addTime);
  static int32_t CalcDuration(float speed, float dist);
  int32_t EndTime() const { return m_EndTime; }
  void SetEndTime(int32_t v);

  float CalcCastRange(const GVirtualObject* target) const;
  bool CanCastInRange(const GVirtualObject* target) const;
  void AddTarget(uint64_t targetId);
  void CallOnTargetUnit(const std::function<void(GVirtualObject*)>& action);

  bool IsFinished() const { return m_IsFinished; }
  bool IsDelayed() const { return Scheduler.Count() > 0; }
  bool IsChannelSpell() const;

  void Cast(int32_t castTime);
  void Fire();
  void SendChannelStart(int32_t dur);
  void SendChannelUpdate(int32_t dur);

  GVirtualObject* Owner() const { return m_Owner; }
  GVirtualPlayer* OwnerPlayer() const { return m_OwnerPlayer; }
  GVirtualObject* Target() const;
  const DBC_Spell* SpellData() const { return m_SpellData; }
  const std::shared_ptr<SpellTarget>& TargetInfo() const { return m_TargetInfo; }

  std::string SignalAniName;
  SpellTimer Scheduler;
  int32_t SpellGroupId = 0;
  int32_t SpellId = 0;
  int32_t Level = 0;
  engine::Vector3 TargetPos;
  int32_t TriggeredAuraId = 0;
  std::function<void()> ActionBeforeFire;

 protected:
  virtual void OnFire() = 0;
  virtual void OnPrepare() {}
  virtual void OnUpdate(int32_t /*elapsedMs*/) {}
  virtual void OnFinished() {}

 private:
  void ScheduleFinish();
  void LogSpell(const char* format) const;

  int32_t m_EndTime = 0;
  GVirtualObject* m_Owner = nullptr;
  GVirtualPlayer* m_OwnerPlayer = nullptr;
  std::weak_ptr<GVirtualObject> m_Target;
  bool m_IsFinished = false;
  std::shared_ptr<SpellTarget> m_TargetInfo;
  const DBC_Spell* m_SpellData = nullptr;
};

// A pending cast, kept by a unit as its ready spell until its state machine casts it.
class SpellCast {
 public:
  SpellCast(std::shared_ptr<Spell> spell, std::shared_ptr<SpellTarget> target)
      : m_Spell(std::move(spell)), m_Target(std::move(target)) {}
  void Cast() { m_Spell->Prepare(m_Target); }
  bool CanCastInRange() const;
  const std::shared_ptr<Spell>& RawSpell() const { return m_Spell; }
  const std::shared_ptr<SpellTarget>& Target() const { return m_Target; }

 private:
  std::shared_ptr<Spell> m_Spell;
  std::shared_ptr<SpellTarget> m_Target;
};

// One landed hit, handed by the damage routine to its victim.
struct DamageAction {
  GVirtualObject* Attacker = nullptr;
  GVirtualObject* Victim = nullptr;
  int32_t Damage = 0;
  bool IsCritical = false;
  Type_School School = Type_School::None;
  int32_t SpellFullId = 0;
  uint32_t CardId = 0;
  int32_t OverHit = 0;
  int32_t Aggro = 0;
  HitFlags Flags = HitFlags::Normal;
};

struct SpellInfo {
  int32_t Dmg01 = 0;
  int32_t Dmg02 = 0;
  int32_t School = 0;
};

}  // namespace Tutorial::Spells
