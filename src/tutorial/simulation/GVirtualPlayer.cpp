/*
 * Drives the player's side of the fight over a record shared with the base unit: Create stores the
 * record, derives reach, HP and MP from it, then builds the deck. Each step runs the deck before
 * the unit's own logic. A target set by force outranks aggro until it dies or leaves the world.
 */
#include "tutorial/simulation/GVirtualPlayer.h"

#include "masterdata/tables/DBC_Player.h"
#include "net/protocol/records/StageMessages.h"
#include "tutorial/simulation/CardDeckCollection.h"
#include "tutorial/simulation/GVirtualServer.h"

GVirtualPlayer::GVirtualPlayer() = default;
// Defined here, where CardDeckCollection is a complete type; the header only forward-declares it,
// and the unique_ptr needs the full type to delete it.
GVirtualPlayer::~GVirtualPlayer() = default;

bool GVirtualPlayer::Create(std::shared_ptr<GUnitData> record) {
  GVirtualObject::Create(std::move(record));
  // Reads the job, HpMax and MpMax through the stored record, so it must follow the base Create.
  InitObjectData();
  m_CardHolder = std::make_unique<Tutorial::CardDeckCollection>(this);
  return true;
}

void GVirtualPlayer::InitObjectData() {
  SetDmgSchool(Type_School::Nothing);
  if (const DBC_Player* row = DBC_Player::OfJob(Job())) {
    CombatReach = row->BattleReach;
    BodyRadius = row->BodyRadius;
    SetFormulaConstants(DBC_FormulaConstants::Of(row));
  }
  SetBaseStat(Type_Ability::HPMax, static_cast<float>(m_ObjectData ? m_ObjectData->HpMax : 0), true);
  // The maximum MP that the mana refills fill up to: the record's, as the
  // regeneration's cap. No stat derives it, so without this it stays 0 and a
  // refill empties the player's MP.
  SetMpMax(m_ObjectData ? m_ObjectData->MpMax : 0);
}

Type_Job GVirtualPlayer::Job() const {
  GPlayerData* data = GetPlayerData();
  return data ? static_cast<Type_Job>(data->Job) : Type_Job::None;
}

void GVirtualPlayer::SetJob(Type_Job job) {
  // Writes the record only: reach and formula constants stay those of the former job until
  // InitObjectData runs again.
  if (GPlayerData* data = GetPlayerData()) data->Job = static_cast<int32_t>(job);
}

void GVirtualPlayer::Update(int32_t elapsedMs) {
  if (m_CardHolder) m_CardHolder->Update(elapsedMs);
  GVirtualObject::Update(elapsedMs);
}

bool GVirtualPlayer::Die() {
  SetHp(1);
  return false;
}

GVirtualObject* GVirtualPlayer::SearchTarget() {
  if (GVirtualObject* forced = ForcedTarget()) {
    if (!forced->IsDead()) return forced;
  }
  m_TargetObjectForce.reset();
  return GetObjectMostAggro();
}

void GVirtualPlayer::SelectTarget(GVirtualObject* target, bool force) {
  // Pinned before the early return below, so choosing the current target again still makes it the
  // forced one.
  if (force) m_TargetObjectForce = Handle(target);
  if (!target || target == GetTarget()) return;
  SetNextState(eState::MoveToTarget, force);
  // Set before Send, because the client handles the message before Send returns.
  m_TargetObject = Handle(target);
  NDGameSelectTarget record;
  record.ObjectId = target->GetObjectID();
  GVirtualServer::Send(OperationCode::GAME_SELECT_TARGET, record);
}

void GVirtualPlayer::OnMoveToTarget() {
  GVirtualObject* target = SearchTarget();
  SelectTarget(target, false);
  if (!target) {
    SetNextState(eState::Idle, false);
    return;
  }
  const float d = CalcDistance(target);
  if (IsAttackableRange(target)) {
    SetNextState(eState::Stop, true);
  } else if (d >= kRushMin && d <= kRushMax) {
    SetNextState(eState::RushCast, false);
  } else {
    SetNextState(eState::MoveToTarget, true);
    SetDeleyTime(0.2f);
  }
}
