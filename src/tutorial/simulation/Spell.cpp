/*
 * Runs a simulated cast as a set of callbacks on the spell's own clock. Prepare binds the target,
 * takes the owner's current-spell slot, schedules the end and fires, at once or after the casting
 * time. Firing shows the cast on the client unit and then lets the script queue its hits, which
 * Update runs as they fall due. Finishing frees the slot, and a spell with callbacks left is
 * handed to its owner as a delayed spell. Init has to come before Prepare, and the spell must be
 * held by a shared_ptr, since Prepare calls shared_from_this.
 */
#include "tutorial/simulation/Spell.h"

#include <algorithm>
#include <exception>

#include "core/GLog.h"
#include "masterdata/tables/DBC_Monster.h"
#include "masterdata/tables/DBC_Spell.h"
#include "masterdata/tables/DBC_TutorialSignal.h"
#include "masterdata/types/Type_BattleControl.h"
#include "masterdata/types/Type_Job.h"
#include "tutorial/simulation/GVirtualMonster.h"
#include "tutorial/simulation/GVirtualPlayer.h"
#include "tutorial/simulation/GVirtualServer.h"
#include "tutorial/simulation/GVirtualWorld.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GUnit.h"

namespace Tutorial::Spells {

namespace {
const DBC_TutorialSignal* FindSignal(const std::string& aniName, Type_SignalEvent signal) {
  if (aniName.empty()) return nullptr;
  return DBC_TutorialSignal::First([&](const DBC_TutorialSignal& row) {
    return row.AnimationName == aniName && row.SignalType == static_cast<int32_t>(signal);
  });
}
GPosition ToPosition(const engine::Vector3& v, float heading = 0) { return GPosition(v.x, v.y, v.z, heading); }
}  // namespace

// --- SpellTimer ---

void SpellTimer::Update(int32_t elapsedMs) {
  // The clock advances even with nothing scheduled, so a later action is still measured against
  // the full time since the spell was made.
  m_ElapsedTime += elapsedMs;
  if (m_Schedule.empty()) return;
  std::vector<std::function<void()>> due;
  // Due actions are moved out before any of them runs, because an action may add others and so
  // change m_Schedule. Those additions wait for the next Update. Within one step, actions run in
  // the order they were added, not by their times.
  std::erase_if(m_Schedule, [&](TimerData& entry) {
    if (entry.Cost > m_ElapsedTime) return false;
    due.push_back(std::move(entry.Func));
    return true;
  });
  for (auto& f : due)
    if (f) f();
}

void SpellTimer::AddAction(int32_t ms, std::function<void()> action, bool useRelative) {
  // With the clock at 400, an ms of 300 is due at 700 when relative; when absolute it is already
  // past and runs on the next Update.
  m_Schedule.push_back({useRelative ? ms + m_ElapsedTime : ms, std::move(action)});
}

// --- SpellTarget ---

void SpellTarget::SetUnitTarget(GVirtualObject* victim) {
  // A second call replaces the unit target and DestPos, but the earlier id stays in TargetUnits.
  if (!victim) return;
  m_UnitTarget = GVirtualObject::Handle(victim);
  DestPos = victim->GetPos();
  TargetUnits.push_back(victim->GetObjectID());
}

GVirtualObject* SpellTarget::UnitTarget() const { return m_UnitTarget.lock().get(); }

bool SpellCast::CanCastInRange() const { return m_Spell->CanCastInRange(m_Target ? m_Target->UnitTarget() : nullptr); }

// --- Spell ---

Spell::Spell() = default;
Spell::~Spell() = default;

std::map<int32_t, std::map<Type_SignalEvent, int32_t>>& Spell::SpellSignalCollections() {
  static std::map<int32_t, std::map<Type_SignalEvent, int32_t>> collections;
  return collections;
}

// A null owner is accepted: the row data is set, but SignalAniName stays empty and signal lookups
// then find nothing. For a player, the job text and FireAniStart are joined with underscores
// behind CH; for a monster, its template's animation name takes the place of the first two parts.
bool Spell::Init(GVirtualObject* owner, int32_t spellId) {
  m_SpellData = DBC_Spell::GetById(spellId);
  if (!m_SpellData) {
    GLog::LogUIWarnning("Not exits Spell Data ID:{0}", spellId);
    return false;
  }
  Level = m_SpellData->Level;
  SpellId = m_SpellData->ID;
  SpellGroupId = m_SpellData->GroupID;
  m_Owner = owner;
  if (!owner) return true;
  if (auto* player = dynamic_cast<GVirtualPlayer*>(owner)) {
    m_OwnerPlayer = player;
    SignalAniName = "CH_" + ToString(player->Job()) + "_" + m_SpellData->FireAniStart;
  } else if (auto* monster = dynamic_cast<GVirtualMonster*>(owner); monster && monster->Template) {
    SignalAniName = monster->Template->AnimationName + "_" + m_SpellData->FireAniStart;
  }
  return true;
}

// The lock is released on return, so the pointer is borrowed: fetch it again at each use instead
// of storing it.
GVirtualObject* Spell::Target() const { return m_Target.lock().get(); }

bool Spell::IsChannelSpell() const {
  return m_SpellData && m_SpellData->BattleControl == static_cast<int32_t>(Type_BattleControl::ChargingHold);
}

int32_t Spell::GetSignalTime(Type_SignalEvent signal) const {
  const DBC_TutorialSignal* row = FindSignal(SignalAniName, signal);
  return row ? row->AniLength : 0;
}

// Times count from the start of the fire: with a casting time of 1500, an action at 300 is due at
// 1800 on the spell's clock.
void Spell::AddAction(int32_t time, std::function<void()> callback, bool /*useRelative*/) {
  const int32_t casting = m_SpellData ? m_SpellData->CastingTime : 0;
  Scheduler.AddAction(time + casting, std::move(callback), false);
}

int32_t Spell::AddSignalAction(Type_SignalEvent signal, std::function<void()> callback) {
  int32_t time = GetSignalTime(signal);
  // Zero stands for a missing row as well as for a length of 0. The callback still runs, at 1 ms
  // after the casting time, so a gap in the table does not lose the hit.
  if (time == 0) {
    GLog::LogWarning("Spell:{0}-{1}:{2} signal not exits in a table.", m_SpellData ? m_SpellData->SpellDevName : "",
                     SpellId, ToString(signal));
    time = 1;
  }
  AddAction(time, std::move(callback));
  return time;
}

void Spell::SetEndTime(int32_t v) {
  m_EndTime = v + (m_SpellData ? m_SpellData->CastingTime : 0);
  // A weak handle, because the callback is stored inside this spell's own Scheduler; a shared one
  // would make the spell keep itself alive.
  std::weak_ptr<Spell> self = weak_from_this();
  AddAction(v, [self] {
    if (auto s = self.lock()) s->Finished(false);
  });
}

int32_t Spell::CalcDuration(float speed, float dist) {
  if (speed == 0.0f) return 0;
  return static_cast<int32_t>(dist * 1000.0f / speed);
}

void Spell::AddRangedDamage(GVirtualObject* victim, int32_t speed, std::function<void(GVirtualObject*)> callback,
                            int32_t /*addTime*/) {
  if (!victim || !m_Owner || speed == 0) return;
  // The distance is taken now, so later movement does not change the time: 12 units at speed 20
  // give 600 ms. The callback gets null if the victim is gone by then. With speed 0 nothing is
  // scheduled.
  const float dist = engine::Vector3::Distance(m_Owner->GetPos(), victim->GetPos());
  std::weak_ptr<GVirtualObject> target = GVirtualObject::Handle(victim);
  AddAction(static_cast<int32_t>(dist * 1000.0f / static_cast<float>(speed)),
            [target, callback = std::move(callback)] { callback(target.lock().get()); });
}

float Spell::CalcCastRange(const GVirtualObject* target) const {
  const float body = target ? target->BodyRadius : 0.0f;
  return body + (m_Owner ? m_Owner->BodyRadius : 0.0f) + (m_SpellData ? m_SpellData->AttackRange : 0.0f);
}

bool Spell::CanCastInRange(const GVirtualObject* target) const {
  if (!target || !m_Owner) return true;
  // With body radii of 0.5 and 1, an attack range of 2 and a combat reach of 1, the limit is 4.5.
  // A cast without a target or an owner passes unchecked.
  return m_Owner->CalcDistance(target) <= CalcCastRange(target) + m_Owner->CombatReach;
}

void Spell::AddTarget(uint64_t targetId) {
  if (!m_TargetInfo) return;
  auto& units = m_TargetInfo->TargetUnits;
  if (std::find(units.begin(), units.end(), targetId) == units.end()) units.push_back(targetId);
}

void Spell::CallOnTargetUnit(const std::function<void(GVirtualObject*)>& action) {
  if (!m_TargetInfo || !GVirtualWorld::IsSafe()) return;
  // A copy, because the action may call AddTarget and grow the list during the walk. Ids added
  // that way are not visited in this pass.
  const std::vector<uint64_t> ids = m_TargetInfo->TargetUnits;
  for (uint64_t id : ids)
    if (GVirtualObject* unit = GVirtualWorld::Get()->FindObject(id)) action(unit);
}

void Spell::Prepare(std::shared_ptr<SpellTarget> target) {
  m_TargetInfo = target ? std::move(target) : std::make_shared<SpellTarget>();
  TargetPos = m_TargetInfo->DestPos;
  m_Target = m_TargetInfo->m_UnitTarget;
  if (m_Owner) {
    // The previous spell is finished before the slot is overwritten, so that it clears its own
    // entry and can join the delayed spells if it has actions left.
    if (m_Owner->CurrSpell && m_Owner->CurrSpell.get() != this) m_Owner->CurrSpell->Finished(false);
    m_Owner->CurrSpell = shared_from_this();
  }
  OnPrepare();
  // A channel spell gets no scheduled end here and lasts until something calls Finished, for
  // example through FinishChargeChannel.
  if (!IsChannelSpell()) ScheduleFinish();
  const int32_t casting = m_SpellData ? m_SpellData->CastingTime : 0;
  if (casting < 1) {
    Fire();
  } else {
    Cast(casting);
    std::weak_ptr<Spell> self = weak_from_this();
    // Goes straight to the Scheduler, since AddAction would add the casting time a second time: a
    // cast of 1500 would fire at 3000.
    Scheduler.AddAction(casting, [self] {
      if (auto s = self.lock()) s->Fire();
    }, false);
  }
}

void Spell::ScheduleFinish() {
  std::weak_ptr<Spell> self = weak_from_this();
  auto finish = [self] {
    if (auto s = self.lock()) s->Finished(false);
  };
  if (m_EndTime != 0) {
    AddAction(m_EndTime, finish);
    return;
  }
  const int32_t casting = m_SpellData ? m_SpellData->CastingTime : 0;
  // The end is taken from ShotEnd, then from AniEnd, and without either it falls 500 ms after the
  // start of the fire.
  const DBC_TutorialSignal* row = FindSignal(SignalAniName, Type_SignalEvent::ShotEnd);
  if (!row) {
    GLog::LogWarning("Not found ShotEnd Signal SpellId:{0} and use AniEnd signal", SpellGroupId);
    row = FindSignal(SignalAniName, Type_SignalEvent::AniEnd);
  }
  if (row) {
    // m_EndTime includes the casting time, while AddAction adds it by itself: a length of 900 and
    // a casting time of 300 store 1200 and pass 900.
    m_EndTime = row->AniLength + casting;
    AddAction(row->AniLength, finish);
    return;
  }
  GLog::LogWarning("Not found AniEnd Signal SpellId:{0}", SpellGroupId);
  m_EndTime = casting + 500;
  AddAction(500, finish);
}

void Spell::LogSpell(const char* format) const {
  GVirtualObject* target = Target();
  GLog::LogUIWarnning(format, m_Owner ? m_Owner->GetObjectID() : 0, m_SpellData ? m_SpellData->SpellDevName : "",
                      target ? target->GetObjectID() : 0);
}

void Spell::Fire() {
  // Runs before the record is built, so changes it makes to the target position or target list
  // still reach the client unit.
  if (ActionBeforeFire) ActionBeforeFire();
  LogSpell("SpellFire Spell: {1} Caster: {0}  Target: {2}");
  if (m_Owner && GObjectMgr::IsSafe()) {
    if (GUnit* unit = GObjectMgr::Get()->Find<GUnit>(m_Owner->GetObjectID())) {
      NDSpellFire record;
      record.ObjectId = m_Owner->GetObjectID();
      record.SpellId = SpellId;
      record.TargetPos = ToPosition(TargetPos, m_TargetInfo ? m_TargetInfo->Direction : 0.0f);
      if (m_TargetInfo) record.HitTargets = m_TargetInfo->TargetUnits;
      record.AuraId = TriggeredAuraId;
      unit->SpellFire(record);
    }
  }
  if (IsChannelSpell()) SendChannelStart(5);
  if (m_Owner && !m_Owner->CallBackFunc.empty()) m_Owner->CallBackFunc("OnSpellCast", ObjectArray{m_Owner, SpellId});
  // Comes last and does not depend on the client unit: the script queues its hits even when no
  // such unit was found.
  OnFire();
}

void Spell::Cast(int32_t castTime) {
  NDSpellCast record;
  record.CastTime = castTime;
  record.ObjectId = m_Owner ? m_Owner->GetObjectID() : 0;
  record.SpellId = SpellId;
  record.TargetPos = ToPosition(TargetPos);
  GVirtualServer::Send(OperationCode::SPELL_CAST, record);
}

void Spell::SendChannelStart(int32_t dur) {
  NDSpellChannelStart record;
  record.ObjectId = m_Owner ? m_Owner->GetObjectID() : 0;
  record.SpellId = SpellId;
  record.Duration = dur;
  GVirtualServer::Send(OperationCode::SPELL_CHANNEL_START, record);
}

void Spell::SendChannelUpdate(int32_t dur) {
  NDSpellChannelUpdate record;
  record.ObjectId = m_Owner ? m_Owner->GetObjectID() : 0;
  record.SpellId = SpellId;
  record.Duration = dur;
  GVirtualServer::Send(OperationCode::SPELL_CHANNEL_UPDATE, record);
}

void Spell::Cancle() {
  NDSpellCancel record;
  record.ObjectId = m_Owner ? m_Owner->GetObjectID() : 0;
  record.SpellId = SpellId;
  GVirtualServer::Send(OperationCode::SPELL_CANCEL, record);
  Finished(false);
}

void Spell::FinishChargeChannel() {
  SendChannelUpdate(0);
  Finished(false);
}

void Spell::Finished(bool force) {
  if (m_IsFinished) return;
  std::shared_ptr<Spell> keep = shared_from_this();  // the owner may drop its last handle below
  OnFinished();
  LogSpell("Spell Finish Spell: {1} Caster: {0}  Target: {2}");
  m_IsFinished = true;
  if (m_Owner && m_Owner->CurrSpell.get() == this) m_Owner->CurrSpell.reset();
  if (force) {
    Scheduler.Dispose();
    return;
  }
  // Count covers the actions not yet due. If some remain, m_IsFinished goes back to false, because
  // Update would otherwise return early and they would never run. A forced finish drops them
  // instead.
  if (Scheduler.Count() > 0) {
    m_IsFinished = false;
    LogSpell("Spell Delayed Spell: {1} Caster: {0}  Target: {2}");
    if (m_Owner) m_Owner->AddDelayedSpell(keep);
  }
}

void Spell::Update(int32_t elapsedMs) {
  if (m_IsFinished) return;
  try {
    Scheduler.Update(elapsedMs);
    // Still called in the step whose scheduled action has just finished the spell.
    OnUpdate(elapsedMs);
  } catch (const std::exception& e) {
    // A script's fault ends its spell; the world step goes on.
    GLog::LogError("Exception raised when spell updating: {0}", e.what());
    Finished(true);
  }
}

}  // namespace Tutorial::Spells
