/*
 * Keeps one ranking record per RankType and derives rank numbers, reward flags and the remaining
 * season time from it. OpenRankingWindows shows a held record at once; otherwise CallRequest notes
 * the type and a callback, and the LoadData overload for the reply goes through Store, which keeps
 * the record and then runs the callback to ShowUI. Reward flags live in m_DicRewards, apart from
 * the records, and Store, RewardReceived and ClearData notify the badge after changing them.
 */
#include "player/social/GRankMgr.h"

#include "core/GLog.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "net/GTCPSender.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/ModelEnums.h"
#include "player/GDataWindows.h"
#include "player/badges/GNewMarkMgr.h"
#include "player/social/GUtilForRank.h"
#include "world/avatar/GAvatar.h"

namespace {

// An enum variable can hold a number that has no enumerator, so the range is tested before a type
// is used.
bool IsKnown(RankType type) { return static_cast<int32_t>(type) >= 0 && static_cast<int32_t>(type) <= 4; }

const char* DataName(RankType type) {
  switch (type) {
    case RankType::BP: return "m_BPData";
    case RankType::Train: return "m_TrainData";
    case RankType::Raid: return "m_RaidData";
    case RankType::Arena: return "m_ArenaData";
    default: return "m_FameData";
  }
}

}  // namespace

void GRankMgr::OnCreateInstance() { m_RankSprite = {{1, "Deco_1st"}, {2, "Deco_2nd"}, {3, "Deco_3rd"}}; }

void GRankMgr::NotifyBadge() {
  if (GNewMarkMgr* marks = GNewMarkMgr::Get()) marks->OnModifyData(NewMarkType::Rank);
}

// ---------------------------------------------------------------- requests and replies

void GRankMgr::OpenRankingWindows(RankType type) {
  // True means the record is already held, so the window opens either here or later through the
  // callback, not both.
  if (RequestData(type, [this] { ShowUI(); })) GDataWindows::Get().ShowRanking({type, false});
}

// The result tells whether the record is held now, not whether a request went out: an unknown type
// and a fresh request both give false. With an empty callback, nothing is requested.
bool GRankMgr::RequestData(RankType type, std::function<void()> callback) {
  if (!IsKnown(type)) return false;
  if (HasData(type)) return true;
  if (callback) CallRequest(type, std::move(callback));
  return false;
}

// There is room for one callback and one type, so a later request overwrites both.
void GRankMgr::CallRequest(RankType type, std::function<void()> callback) {
  GTCPSender::RequestRankData(type);
  m_CallBack = std::move(callback);
  m_CurRankType = type;
}

// The record came on request: the window fades in through black.
void GRankMgr::ShowUI() { GDataWindows::Get().ShowRanking({m_CurRankType, true}); }

// Used when the announced type and the kind of body disagree. Emptying the announced type's record
// makes HasData false, so the next opening requests it again.
void GRankMgr::DropReply(RankType type) {
  switch (type) {
    case RankType::BP: m_BPData.reset(); break;
    case RankType::Train: m_TrainData.reset(); break;
    case RankType::Raid: m_RaidData.reset(); break;
    case RankType::Arena: m_ArenaData.reset(); break;
    case RankType::Fame: m_FameData.reset(); break;
  }
}

// The LoadData overload fixes expected, while type is what the caller announces, and both must
// agree. Record, ranks and flags are all in place before the badge and the callback run, because
// ShowUI may lead to code that reads them.
template <class T>
bool GRankMgr::Store(RankType type, RankType expected, std::shared_ptr<T> packet, std::shared_ptr<T>& slot) {
  if (!packet) return false;
  if (!IsKnown(type)) {
    GLog::LogWarning("GRankMgr - LoadData : packet is null");
    return false;
  }
  if (type != expected) {
    GLog::LogWarning("GRankMgr - LoadData : packet is null");
    DropReply(type);
    return false;
  }
  slot = packet;
  SetRanking(packet->TopRanks);
  AddData(type, Reward_Type::RewardRank, packet->CanReward);
  AddData(type, Reward_Type::RewardRise, packet->CanRiseReward);
  NotifyBadge();
  // Later replies keep the first time while the flag is set; ClearData lets it be taken anew.
  // GetRecvLeftTime counts from this moment.
  if (!m_IsWindowOpen) {
    m_WindowOpenTime = engine::DeviceClock::LocalNow();
    m_IsWindowOpen = true;
  }
  if (m_CallBack) {
    // Running a copy keeps the function alive even if it replaces m_CallBack, as a new CallRequest
    // would.
    std::function<void()> callback = m_CallBack;  // kept for later replies
    callback();
  }
  return true;
}

bool GRankMgr::LoadData(RankType type, std::shared_ptr<NDRankCombat> p) { return Store(type, RankType::BP, p, m_BPData); }
bool GRankMgr::LoadData(RankType type, std::shared_ptr<NDRankTrain> p) { return Store(type, RankType::Train, p, m_TrainData); }
bool GRankMgr::LoadData(RankType type, std::shared_ptr<NDRankRaid> p) { return Store(type, RankType::Raid, p, m_RaidData); }
bool GRankMgr::LoadData(RankType type, std::shared_ptr<NDRankArena> p) { return Store(type, RankType::Arena, p, m_ArenaData); }
bool GRankMgr::LoadData(RankType type, std::shared_ptr<NDRankFame> p) { return Store(type, RankType::Fame, p, m_FameData); }

// Expects falling scores. Equal scores share a rank and the next lower score takes the following
// number, so 90, 90, 70 become 1, 1, 2. Since previous starts at 0, a first score of 0 or more
// gets rank 1.
void GRankMgr::SetRanking(std::vector<RankInfo>& list) {
  int32_t rank = 1;
  int32_t previous = 0;
  for (RankInfo& entry : list) {
    if (entry.Score < previous) ++rank;
    entry.Ranking = rank;
    previous = entry.Score;
  }
}

// ---------------------------------------------------------------- lookups

bool GRankMgr::HasData(RankType type) const { return TopRanks(type) != nullptr; }

// Null means that no record is held or the type is unknown, while an empty list belongs to a held
// record without entries. The pointer leads into the record, so it must not be kept past a
// replacement or ClearData.
const std::vector<RankInfo>* GRankMgr::TopRanks(RankType type) const {
  switch (type) {
    case RankType::BP: return m_BPData ? &m_BPData->TopRanks : nullptr;
    case RankType::Train: return m_TrainData ? &m_TrainData->TopRanks : nullptr;
    case RankType::Raid: return m_RaidData ? &m_RaidData->TopRanks : nullptr;
    case RankType::Arena: return m_ArenaData ? &m_ArenaData->TopRanks : nullptr;
    case RankType::Fame: return m_FameData ? &m_FameData->TopRanks : nullptr;
  }
  return nullptr;
}

const int32_t* GRankMgr::SeasonLeftTime(RankType type) const {
  switch (type) {
    case RankType::BP: return m_BPData ? &m_BPData->SeasonLeftTime : nullptr;
    case RankType::Train: return m_TrainData ? &m_TrainData->SeasonLeftTime : nullptr;
    case RankType::Raid: return m_RaidData ? &m_RaidData->SeasonLeftTime : nullptr;
    case RankType::Arena: return m_ArenaData ? &m_ArenaData->SeasonLeftTime : nullptr;
    case RankType::Fame: return m_FameData ? &m_FameData->SeasonLeftTime : nullptr;
  }
  return nullptr;
}

int32_t GRankMgr::GetCount(RankType type) const {
  const std::vector<RankInfo>* list = TopRanks(type);
  return list ? static_cast<int32_t>(list->size()) : 0;
}

// The index is a place in the list counted from 0, not a rank: with scores 90, 90, 70, indexes 0
// and 1 both carry Ranking 1.
const RankInfo* GRankMgr::GetInfo(RankType type, int32_t index) const {
  const std::vector<RankInfo>* list = TopRanks(type);
  if (!list || index < 0 || index >= static_cast<int32_t>(list->size())) return nullptr;
  return &(*list)[static_cast<size_t>(index)];
}

std::string GRankMgr::GetRankSpriteName(int32_t rank) const {
  auto it = m_RankSprite.find(rank);
  return it == m_RankSprite.end() ? std::string() : it->second;
}

std::string GRankMgr::GetRecvLeftTime(RankType type) const {
  if (!IsKnown(type)) {
    GLog::Log("GRankMgr - GetRecvLeftTime : RankType is wrong");
    return "";
  }
  const int32_t* left = SeasonLeftTime(type);
  if (!left) {
    GLog::LogWarning("GRankMgr - GetRecvLeftTime : {0} is null", DataName(type));
    return "";
  }
  // With a start at 12:00, 3600 seconds left and a clock now at 12:10, 50 minutes remain.
  const engine::TimeSpan remain =
      (m_WindowOpenTime + engine::TimeSpan::FromSeconds(*left)) - engine::DeviceClock::LocalNow();
  // The second test looks at the seconds as received, not at what remains of them, so a value from
  // kSeasonBreakSeconds up shows the break text at once.
  if (remain.Ticks() <= 0 || *left >= kSeasonBreakSeconds) {
    GLocalizeMgr* texts = GLocalizeMgr::Get();
    return texts ? texts->FormatByUIString(Type_UIGameString::Ranking_SeasonBreak) : std::string();
  }
  return GUtilForRank::SeasonRemainTime(remain);
}

// ---------------------------------------------------------------- rewards

void GRankMgr::ModifyData(RewardDataSet& set, Reward_Type rewardType, bool value) {
  if (rewardType == Reward_Type::RewardRise) set.m_bRewardRise = value;
  else if (rewardType == Reward_Type::RewardRank) set.m_bRewardRank = value;
}

void GRankMgr::AddData(RankType type, Reward_Type rewardType, bool value) {
  ModifyData(m_DicRewards[type], rewardType, value);
}

bool GRankMgr::RecvRewardResult(RankType type, Reward_Type rewardType, int32_t code) {
  // Both accepted codes clear the reward flag and differ only in the text shown, so IsReward stops
  // reporting the reward either way.
  if (code != 0 && code != kDoneReward) {
    GLog::LogWarning("GRankMgr - RecvRewardResult : Wrong Error Code Received");
    return false;
  }
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
    box->Show(MessageBoxType::Only_OK, Type_UIGameString::Guild_MemberGroup_deportationPopUp,
              code == 0 ? Type_UIGameString::Ranking_PopUp_SendMail : Type_UIGameString::Error_AlreadyExistName);
  RewardReceived(type, rewardType);
  return true;
}

void GRankMgr::RewardReceived(RankType type, Reward_Type rewardType) {
  // Searching instead of indexing keeps a result for a type without flags from creating an entry.
  if (auto it = m_DicRewards.find(type); it != m_DicRewards.end()) ModifyData(it->second, rewardType, false);
  NotifyBadge();
}

bool GRankMgr::IsReward(RankType type, Reward_Type rewardType) const {
  auto it = m_DicRewards.find(type);
  if (it == m_DicRewards.end()) return false;
  if (rewardType == Reward_Type::RewardRise) return it->second.m_bRewardRise;
  if (rewardType == Reward_Type::RewardRank) return it->second.m_bRewardRank;
  return false;
}

// Reads the mark flags in the avatar's player data and not m_DicRewards, so it can answer before a
// ranking record has been loaded.
bool GRankMgr::IsRewardGroup(RankType rank) const {
  NewMarkFlags flag = NewMarkFlags::None;
  switch (rank) {
    case RankType::BP: flag = NewMarkFlags::CombatReward; break;
    case RankType::Train: flag = NewMarkFlags::TrainReward; break;
    case RankType::Raid: flag = NewMarkFlags::RaidReward; break;
    case RankType::Arena: flag = NewMarkFlags::ArenaReward; break;
    case RankType::Fame: flag = NewMarkFlags::FameReward; break;
    default: return false;
  }
  const GPlayerData* player = GAvatar::FindPlayerData();
  return player && gflags::HasAll(static_cast<NewMarkFlags>(player->NewMarkFlags), flag);
}

bool GRankMgr::CanRewardRank() const {
  const GPlayerData* player = GAvatar::FindPlayerData();
  // 496 is 0x1F0, bits 4 to 8, and one of them is enough: 0x20 passes, 0x0F does not.
  return player && (player->NewMarkFlags & 496) != 0;
}

bool GRankMgr::IsNew() const {
  for (const auto& [type, set] : m_DicRewards)
    if (set.m_bRewardRise || set.m_bRewardRank) return true;
  return false;
}

void GRankMgr::ClearData() {
  m_BPData.reset();
  m_TrainData.reset();
  m_RaidData.reset();
  m_ArenaData.reset();
  m_FameData.reset();
  m_DicRewards.clear();
  m_IsWindowOpen = false;
  // Notified after the flags are gone, so that a check through IsNew finds nothing left.
  NotifyBadge();
}
