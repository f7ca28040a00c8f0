/*
 * Runs the simulated battle over one list of shared units. Creation puts a unit in the list, sends
 * its record to the client and ties the unit to the client object that results. Update measures
 * the elapsed time, steps the units in list order, then carries out the removals queued meanwhile
 * and checks for the end. Area queries and side tests compare factions relative to a host unit.
 */
#include "tutorial/simulation/GVirtualWorld.h"

#include <algorithm>
#include <cmath>

#include "core/GUtil_Reflect.h"
#include "engine/Time.h"
#include "net/protocol/ObjectGuid.h"
#include "player/GUserDataMgr.h"
#include "tutorial/simulation/BoundingOBBBox.h"
#include "tutorial/simulation/GVirtualMonster.h"
#include "tutorial/simulation/GVirtualPlayer.h"
#include "tutorial/simulation/GVirtualServer.h"
#include "tutorial/simulation/Minion.h"
#include "world/avatar/GAvatar.h"
#include "world/objects/GObjectMgr.h"

void GVirtualWorld::Create(GVirtualServer* server) {
  m_Server = server;
  m_updateObject.Objects = {};
}

void GVirtualWorld::Destroy() {
  // Each unit gets its Destroy call before the list lets go of it; InitWorldData, by contrast,
  // just drops the units.
  for (const auto& unit : m_Objects) unit->Destroy();
  m_Objects.clear();
  m_listRemoveObject.clear();
}

void GVirtualWorld::OnDestroyInstance() {
  GSingletoneByClass<GVirtualWorld>::OnDestroyInstance();  // the registry still holds this instance
  Destroy();
}

void GVirtualWorld::InitWorldData() {
  m_Objects.clear();
  m_updateObject.Objects = {};
}

void GVirtualWorld::SetPlayState(eWorldPlayState state) {
  if (state == eWorldPlayState::Idle) {
    // Restarts the clock on resume. Paused at 10 s, resumed at 15 s and stepped at 15.016 s, the
    // world advances 16 ms, not five seconds.
    m_UpdateStartTime = engine::Time::unscaledTime();
    m_ClockStarted = true;
  }
  m_eState = state;
}

void GVirtualWorld::Update() {
  const double now = engine::Time::unscaledTime();
  if (m_eState == eWorldPlayState::Pause) {
    // Paused steps move the clock along, so the time spent in pause is not charged to the units
    // later. Removals and the end check wait as well. The other states, End included, go on
    // stepping.
    m_UpdateStartTime = now;
    m_ClockStarted = true;
    return;
  }
  const double span = m_ClockStarted ? now - m_UpdateStartTime : 0.0;
  m_UpdateStartTime = now;
  m_ClockStarted = true;
  // Rounded to whole milliseconds and held to 0..333: a span of 0.016 s gives 16, a stall of 2 s
  // gives 333, and a clock that went back gives 0.
  m_DeltaTime = static_cast<int32_t>(std::clamp(std::llround(span * 1000.0), 0LL, static_cast<long long>(kLargestStepMillis)));
  // Units made during the step are stepped in it too: the length is read anew.
  for (size_t i = 0; i < m_Objects.size(); ++i) {
    // A copy of the pointer, not a reference: a unit made during the step can make the vector
    // reallocate, and the copy also keeps this unit alive until its step is over.
    std::shared_ptr<GVirtualObject> unit = m_Objects[i];
    if (!unit) continue;
    unit->Update(m_DeltaTime);
    unit->CollectUpdateData();
  }
  if (!m_listRemoveObject.empty()) {
    const std::vector<uint64_t> ids = std::move(m_listRemoveObject);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before new
    // removals are queued.
    m_listRemoveObject.clear();
    for (uint64_t id : ids) {
      auto it = std::find_if(m_Objects.begin(), m_Objects.end(),
                             [id](const auto& unit) { return unit->GetObjectID() == id; });
      // An id queued twice finds nothing the second time and is skipped.
      if (it == m_Objects.end()) continue;
      if (GObjectMgr::IsSafe()) GObjectMgr::Get()->Remove(id);
      m_Objects.erase(it);
    }
  }
  // Exactly one unit ends the battle; an empty world leaves the state alone.
  if (m_Objects.size() == 1 && m_eState != eWorldPlayState::End) m_eState = eWorldPlayState::End;
}

void GVirtualWorld::SendCreation(GVirtualObject& unit) {
  const std::shared_ptr<GUnitData>& record = unit.ObjectData();
  // The message object is reused, so it is emptied before and after to announce this one unit and
  // no other.
  m_updateObject.Objects = {};
  m_updateObject.Objects[unit.GetObjectID()] = GUtil::CopyPropertys(*record);
  if (m_Server) m_Server->ServerToClient(OperationCode::CREATE_OBJECT, m_updateObject);
  m_updateObject.Objects = {};
  // Works because ServerToClient returns only after the client has handled the creation, so the
  // client object can already be looked up.
  if (GObjectMgr::IsSafe()) unit.SetUnit(GObjectMgr::Get()->Find(unit.GetObjectID()));
}

template <class T>
std::shared_ptr<T> GVirtualWorld::CreateUnit(std::shared_ptr<GUnitData> record, const DBC_Monster* row,
                                             int32_t minDamage, int32_t maxDamage) {
  auto unit = std::make_shared<T>();
  // Damage and Template are set before Create so that they are in place while the unit initialises
  // itself.
  unit->PhysicMinAp = unit->MagicMinAp = static_cast<float>(minDamage);
  unit->PhysicMaxAp = unit->MagicMaxAp = static_cast<float>(maxDamage);
  if constexpr (std::is_base_of_v<GVirtualMonster, T>) unit->Template = row;
  unit->Create(record);
  // Listed before the creation is sent, so a lookup by id already succeeds while the client
  // handles the message.
  m_Objects.push_back(unit);
  SendCreation(*unit);
  return unit;
}

std::shared_ptr<GVirtualPlayer> GVirtualWorld::CreateAvatarPlayer(std::shared_ptr<GPlayerData> record,
                                                                  int32_t minDamage, int32_t maxDamage) {
  if (!record) return nullptr;
  GUserDataMgr::Get()->SetPlayerId(ObjectGuid::GetPlayerId().Full);
  // Read back from the user data, so the record carries the same id that the rest of the client
  // gets from there.
  record->ObjectId = GUserDataMgr::Get()->GetPlayerId();
  auto unit = CreateUnit<GVirtualPlayer>(record, nullptr, minDamage, maxDamage);
  // The cast gives null when no client object was found, and the regeneration call is then
  // skipped.
  if (auto* avatar = dynamic_cast<GAvatar*>(unit->Unit())) avatar->OnChangeRegen(GBagValue(7000), GBagValue(7000));
  return unit;
}

std::shared_ptr<GVirtualMonster> GVirtualWorld::CreateMonster(std::shared_ptr<GMonsterData> record,
                                                              const DBC_Monster* row, int32_t minDamage,
                                                              int32_t maxDamage) {
  if (!record) return nullptr;
  return CreateUnit<GVirtualMonster>(record, row, minDamage, maxDamage);
}

std::shared_ptr<GVirtualBossMonster> GVirtualWorld::CreateBossMonster(std::shared_ptr<GMonsterData> record,
                                                                      const DBC_Monster* row, int32_t minDamage,
                                                                      int32_t maxDamage) {
  if (!record) return nullptr;
  return CreateUnit<GVirtualBossMonster>(record, row, minDamage, maxDamage);
}

std::shared_ptr<Minion> GVirtualWorld::CreateMinion(int32_t entry, GVirtualObject* owner, const engine::Vector3& pos,
                                                    float scaleX, float scaleY, float scaleZ) {
  auto minion = std::make_shared<Minion>();
  m_Objects.push_back(minion);
  // Init makes the record, so it must come before the faction is written and the creation is sent.
  minion->Init(entry, pos, scaleX, scaleY, scaleZ);
  minion->SetMaster(owner);
  // Takes the owner's side, so area queries count the minion as friend or enemy just as they do
  // its owner.
  if (owner && owner->ObjectData()) minion->ObjectData()->Faction = owner->Faction();
  // The owner's list is a second shared holder beside m_Objects; Minion::OnDelete takes the minion
  // out of it again.
  if (owner) owner->m_listMinion.push_back(minion);
  SendCreation(*minion);
  if (GObject* client = minion->Unit()) client->SetScale(scaleX);
  return minion;
}

GVirtualObject* GVirtualWorld::FindObject(uint64_t id) const {
  for (const auto& unit : m_Objects)
    if (unit && unit->GetObjectID() == id) return unit.get();
  return nullptr;
}

namespace {
bool SideMatches(const GVirtualObject& host, const GVirtualObject& unit, bool bEnemy) {
  return bEnemy ? unit.Faction() != host.Faction() : unit.Faction() == host.Faction();
}
}  // namespace

std::vector<GVirtualObject*> GVirtualWorld::FindObjectInRadius(GVirtualObject* Host, float fRadius,
                                                               bool bEnemy) const {
  std::vector<GVirtualObject*> found;
  if (!Host) return found;
  const engine::Vector3 center = Host->GetPos();
  for (const auto& unit : m_Objects) {
    if (!unit || !SideMatches(*Host, *unit, bEnemy)) continue;
    // Compares squares to spare the root: with radius 5, a unit 3 and 4 away on two axes gives 25
    // and is still inside. The host itself is found too when friends are asked for.
    if ((unit->GetPos() - center).sqrMagnitude() <= fRadius * fRadius && !unit->IsDead()) found.push_back(unit.get());
  }
  return found;
}

std::vector<GVirtualObject*> GVirtualWorld::FindObjectInOBB(GVirtualObject* Host, const Util::BoundingOBBBox& box,
                                                            bool bEnemy) const {
  std::vector<GVirtualObject*> found;
  if (!Host) return found;
  for (const auto& unit : m_Objects) {
    if (!unit || !SideMatches(*Host, *unit, bEnemy)) continue;
    const engine::Vector3 pos = unit->GetPos();
    // Tests the ground plane only, so height does not matter. Unlike the radius query, it also
    // returns dead units.
    if (box.Overlaps(pos.x, pos.z)) found.push_back(unit.get());
  }
  return found;
}

void GVirtualWorld::RemoveVirtualObject(GVirtualObject* unit) {
  // Only queues the id, since a unit may ask for its removal while Update is walking the list.
  if (unit) m_listRemoveObject.push_back(unit->GetObjectID());
}

void GVirtualWorld::AllKillMonster() {
  std::vector<GVirtualObject*> units;
  if (!FindObjects(units)) return;
  // Works on a snapshot of all units, minions included. The player is left out because its Die
  // would set its HP to 1.
  for (GVirtualObject* unit : units)
    if (!dynamic_cast<GVirtualPlayer*>(unit)) unit->Die();
}
