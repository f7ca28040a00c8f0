// The account and character part of the store, the current field, and the
// currencies and stamina with their subscribers.

#include "player/GUserDataMgr.h"

#include <algorithm>

#include "core/GLog.h"
#include "core/GTimeScheduler.h"
#include "engine/Time.h"
#include "masterdata/tables/DBC_Field.h"
#include "player/GDataWindows.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/records/LoginMessages.h"
#include "player/items/GItemMgr.h"

// --- Character list and selection ----------------------------------------

void GUserDataMgr::AddPlayerData(std::shared_ptr<PlayerDispData> data) { m_PlayerDataList.push_back(std::move(data)); }

// Entries are compared by pointer, so the caller has to pass the very object held in the list; a
// copy with the same PlayerId removes nothing. An object added twice loses its first entry only.
void GUserDataMgr::RemovePlayerListData(const std::shared_ptr<PlayerDispData>& data) {
  auto it = std::find(m_PlayerDataList.begin(), m_PlayerDataList.end(), data);
  if (it != m_PlayerDataList.end()) m_PlayerDataList.erase(it);
}

std::shared_ptr<PlayerDispData> GUserDataMgr::FindPlayer(uint32_t playerId) const {
  for (const auto& entry : m_PlayerDataList)
    if (entry && entry->PlayerId == playerId) return entry;
  GLog::LogWarning("Find Fail Player Data Info. [{0}]", playerId);
  return nullptr;
}

void GUserDataMgr::SetPlayerDeleteDate(uint32_t playerId, std::optional<GDateTime> deleteTime) {
  if (auto entry = FindPlayer(playerId)) entry->DeletedTime = deleteTime;
}

// The id is stored even when the lookup misses, so GetPlayerSelect can name a character while
// GetPlayerDispData is null. On a hit the shared pointer keeps the record alive after
// ClearPlayerList.
void GUserDataMgr::SetPlayerSelect(uint32_t playerId) {
  m_LastSelectPlayer = playerId;
  m_PlayerDispData = FindPlayer(playerId);
}

uint32_t GUserDataMgr::GetNewCharacterId() {
  uint32_t id = m_NewCharacterId;
  m_NewCharacterId = 0;
  return id;
}

std::shared_ptr<GPlayerData> GUserDataMgr::ConvertPlayerData(const PlayerDispData& dispData) const {
  auto data = std::make_shared<GPlayerData>();
  // The model does not carry dispData.PlayerId, so its ObjectId cannot be used to find the list
  // entry again.
  data->ObjectId = ObjectGuid::GetPlayerId().Full;
  data->AvatarArmor = dispData.AvatarArmor;
  data->AvatarBooster = dispData.AvatarBooster;
  data->AvatarWeapon = dispData.AvatarWeapon;
  data->Job = dispData.Job;
  data->Level = dispData.Level;
  data->Name = dispData.Name;
  return data;
}

std::optional<GDateTime> GUserDataMgr::GetLastLoginTime() const {
  std::optional<GDateTime> latest;
  for (const auto& entry : m_PlayerDataList) {
    if (!entry || !entry->LastLogout) continue;
    if (!latest || *entry->LastLogout > *latest) latest = entry->LastLogout;
  }
  return latest;
}

engine::TimeSpan GUserDataMgr::GetLastSpanTime() const {
  std::optional<GDateTime> last = GetLastLoginTime();
  if (!last) return engine::TimeSpan::Zero();
  return Now() - last->ToLocalTime().ToDateTime();
}

void GUserDataMgr::RunInitPreprocess() {
  GDataWindows::Get().RefreshPreprocessCharacter();
}

// --- Field ---------------------------------------------------------------

bool GUserDataMgr::SetCurrentField(int32_t fieldID, uint32_t instanceId) {
  // A repeated id is refused before anything is written, so the instance id stays as it was too.
  if (fieldID == m_CurrentField) {
    GLog::LogWarning("SetCurrentField fail. field id is equal. {0}", fieldID);
    return false;
  }
  // The old id has to be saved before the overwrite: going from 3 to 7 leaves 3 in m_OldField and
  // 7 in m_CurrentField.
  m_OldField = m_CurrentField;
  m_CurrentField = fieldID;
  m_CurrentFieldTable = DBC_Field::GetById(fieldID);
  // Both field ids have already moved here, unlike at the first false: GetCurrentField returns the
  // new id while GetFieldTable is null.
  if (!m_CurrentFieldTable) {
    GLog::LogWarning("SetCurrentField DBC_Field find fail. {0}", fieldID);
    return false;
  }
  m_CurrentFieldInstanceId = instanceId;
  return true;
}

// --- Counters and lifecycle -------------------------------------------------

void GUserDataMgr::IncreaseReviveOrderValue() {
  // Steps run 0, 1, 2, 3 and then stay at 3, the value at which IsCanRevive turns false.
  ReviveOrderValue = std::min(ReviveOrderValue + 1, M_MAX_REVIVEORDERVALUE);
}

void GUserDataMgr::Close() {
  m_OldLevel = 0;
  m_OldExp = 0;
  ClearPlayerList();
  SetCurrentField(0, 0);
  ClearStageClearInfo();
}

// --- Currencies and stamina ----------------------------------------------

void GUserDataMgr::UpdateVP(int32_t val, int32_t time) {
  VP = val;
  VPRegenTime = time;
  // The values are stored before this exit, so they stay current even when nobody listens. With
  // subscribers the one-second clock restarts, which gives a new time its full first second.
  if (m_VPTimeSubcriber.empty()) return;
  m_SecTime = engine::Time::unscaledTime();
  m_VPTimeSubcriber.Invoke(VP, VPRegenTime);
}

// Like the other currency updates, this stores first and notifies second, so a subscriber that
// reads the field sees the new amount. An unchanged amount is announced as well.
void GUserDataMgr::UpdateGold(int32_t val) {
  Gold = val;
  m_GoldSubcriber.Invoke(Gold);
}

void GUserDataMgr::UpdateCrystal(int32_t val) {
  Crystal = val;
  m_CrystalSubcriber.Invoke(Crystal);
}

void GUserDataMgr::UpdateDena(int32_t val) {
  Dena = val;
  m_DenaSubcriber.Invoke(Dena);
}

void GUserDataMgr::UpdateMedal(int32_t val) {
  Medal = val;
  m_MedalSubcriber.Invoke(Medal);
}

void GUserDataMgr::UpdateMileage(int32_t val) {
  Mileage = val;
  m_MileageSubcriber.Invoke(Mileage);
}

int32_t GUserDataMgr::GetGoodsCount(Type_Price price) const {
  // Stones are counted as items in the item manager rather than kept here; without a manager the
  // count is 0.
  auto items = [](int32_t tableId) {
    GItemMgr* mgr = GItemMgr::Get();
    return mgr ? mgr->GetItemCountByTableId(tableId) : 0;
  };
  switch (price) {
    case Type_Price::Gold: return Gold;
    case Type_Price::Crystal: return Crystal;
    case Type_Price::FriendshipMedal: return Medal;
    case Type_Price::Dena: return Dena;
    case Type_Price::DarkStone: return items(DARKSTONE_ID);
    case Type_Price::RelicBoxPiece: return items(RELIC_BOXPIECE_ID);
    case Type_Price::Oriharcon: return items(ORIHARCON_ID);
    case Type_Price::Mileage: return Mileage;
    default: return 0;
  }
}

// Going through UpdateVP is what shows subscribers the new second. There is no lower bound here;
// LateUpdate checks that at least 1 is left before it calls this.
void GUserDataMgr::VPCount() {
  --VPRegenTime;
  UpdateVP(VP, VPRegenTime);
}

engine::Routine GUserDataMgr::VPCount(float time, int32_t /*vp*/) {
  co_await engine::WaitForSeconds{time};
  VPCount();
}

void GUserDataMgr::LateUpdate() {
  if (VPRegenTime < 1) return;
  // At the cap the countdown is dropped in one go: with VP 100 and 45 seconds left, subscribers
  // get (100, 0) once, and from the next frame the check above returns early.
  if (VP >= kVPRegenCap) {
    VPRegenTime = 0;
    m_VPTimeSubcriber.Invoke(VP, 0);
    return;
  }
  const float now = engine::Time::unscaledTime();
  // One frame takes at most one step: after a stall of 2.5 seconds, 30 becomes 29. Setting
  // m_SecTime here is needed because UpdateVP leaves it alone when there are no subscribers.
  if (now - m_SecTime >= 1.0f) {
    VPCount();
    m_SecTime = now;
  }
}

engine::DateTime GUserDataMgr::Now() {
  // The scheduler's clock is preferred; the engine clock stands in while no scheduler exists.
  if (GTimeScheduler* scheduler = GTimeScheduler::Get()) return scheduler->Now();
  return engine::DateTime::Now();
}
