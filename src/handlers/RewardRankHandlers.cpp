/*
 * Feeds reward progress into the account store and ranking replies into the ranking manager. Three
 * private helpers do the work, and the ranking handlers only pick the ranking kind together with a
 * reward type or a record type. Progress is judged by its body alone, claims by their return code
 * alone, and tables by whether their record parses.
 */
#include "handlers/RewardRankHandlers.h"

#include <memory>

#include "core/GLog.h"
#include "net/protocol/records/QuestMessages.h"
#include "player/GUserDataMgr.h"
#include "net/protocol/RankType.h"
#include "player/badges/GRewardNotifyMgr.h"
#include "player/social/GRankMgr.h"

namespace {

// Both progress messages come through here, so the first report and a later update are merged in
// the same way. With three stage entries and two area entries the store is called five times and
// the notices once.
bool RewardProgress(const KavraResponse& response) {
  auto data = response.Parsing<NDRewardInfo>();
  if (!data) {
    GLog::LogWarning("data is null");
    return false;
  }
  GUserDataMgr* user = GUserDataMgr::Get();
  // The loops take non-const references because each entry is moved into a shared object of its
  // own; the parsed record must not be read for its entries afterwards.
  for (GOpenFieldRewardInfo& info : data->Infos)
    user->UpdateStageRewardInfo(std::make_shared<GOpenFieldRewardInfo>(std::move(info)));
  for (GOpenFieldAreaReward& reward : data->AreaInfos)
    user->UpdateStageAreaRewardInfo(std::make_shared<GOpenFieldAreaReward>(std::move(reward)));
  // Runs after both loops, so the notices are refreshed only once the whole message is in the
  // store. Empty lists still lead to this one refresh.
  GRewardNotifyMgr::Get()->RefreshUI();
  return true;
}

// The return code is handed over unjudged, so a refused claim reaches the manager just as an
// accepted one does. The body is not parsed.
bool Claim(const KavraResponse& response, RankType rank, Reward_Type reward) {
  return GRankMgr::Get()->RecvRewardResult(rank, reward, response.ReturnCode);
}

// A ranking table; the manager refuses a missing one.
template <class Record>
bool Table(const KavraResponse& response, RankType rank) {
  // The record is moved into shared ownership, or becomes a null pointer when it does not parse.
  // Nothing here checks that the record type fits the ranking kind, so each caller must pair them
  // correctly.
  auto data = response.Parsing<Record>();
  return GRankMgr::Get()->LoadData(rank, data ? std::make_shared<Record>(std::move(*data)) : nullptr);
}

}  // namespace

bool Handler_OpenfieldReward::OnHandle(KavraClient*, const KavraResponse& response) { return RewardProgress(response); }

bool Handler_OpenfieldRewardUpdate::OnHandle(KavraClient*, const KavraResponse& response) {
  return RewardProgress(response);
}

bool Handler_RewardTakeItem::OnHandle(KavraClient*, const KavraResponse&) { return true; }

// Each ranking has two claim handlers that differ only in the reward type, RewardRank or
// RewardRise. A wrong ranking kind here would still compile and would credit the claim to another
// table.
bool Handler_RewardArena::OnHandle(KavraClient*, const KavraResponse& response) {
  return Claim(response, RankType::Arena, Reward_Type::RewardRank);
}
bool Handler_RewardArenaRise::OnHandle(KavraClient*, const KavraResponse& response) {
  return Claim(response, RankType::Arena, Reward_Type::RewardRise);
}
bool Handler_RewardBP::OnHandle(KavraClient*, const KavraResponse& response) {
  return Claim(response, RankType::BP, Reward_Type::RewardRank);
}
bool Handler_RewardBPRise::OnHandle(KavraClient*, const KavraResponse& response) {
  return Claim(response, RankType::BP, Reward_Type::RewardRise);
}
bool Handler_RewardTrain::OnHandle(KavraClient*, const KavraResponse& response) {
  return Claim(response, RankType::Train, Reward_Type::RewardRank);
}
bool Handler_RewardTrainRise::OnHandle(KavraClient*, const KavraResponse& response) {
  return Claim(response, RankType::Train, Reward_Type::RewardRise);
}
bool Handler_RewardFame::OnHandle(KavraClient*, const KavraResponse& response) {
  return Claim(response, RankType::Fame, Reward_Type::RewardRank);
}
bool Handler_RewardFameRise::OnHandle(KavraClient*, const KavraResponse& response) {
  return Claim(response, RankType::Fame, Reward_Type::RewardRise);
}
bool Handler_RewardRaid::OnHandle(KavraClient*, const KavraResponse& response) {
  return Claim(response, RankType::Raid, Reward_Type::RewardRank);
}
bool Handler_RewardRaidRise::OnHandle(KavraClient*, const KavraResponse& response) {
  return Claim(response, RankType::Raid, Reward_Type::RewardRise);
}

bool Handler_RankArena::OnHandle(KavraClient*, const KavraResponse& response) {
  return Table<NDRankArena>(response, RankType::Arena);
}
bool Handler_RankBP::OnHandle(KavraClient*, const KavraResponse& response) {
  // The record type says Combat where the ranking kind says BP; the two belong together, as they
  // do in the operation codes of this ranking.
  return Table<NDRankCombat>(response, RankType::BP);
}
bool Handler_RankTrain::OnHandle(KavraClient*, const KavraResponse& response) {
  return Table<NDRankTrain>(response, RankType::Train);
}
bool Handler_RankRaid::OnHandle(KavraClient*, const KavraResponse& response) {
  return Table<NDRankRaid>(response, RankType::Raid);
}
bool Handler_RankFame::OnHandle(KavraClient*, const KavraResponse& response) {
  return Table<NDRankFame>(response, RankType::Fame);
}
