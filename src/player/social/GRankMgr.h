#pragma once
// GRankMgr: the five season rankings (combat power, training, raid, arena,
// fame). It fetches a ranking when the ranking window needs it, keeps the
// replies while the window is open, numbers the top lists for display (equal
// scores share a rank, each lower score adds one), remembers which rank and
// rise rewards may be claimed, answers the claim replies, and gives the
// season's remaining-time text, counted from when the first reply after the
// window opened was stored.
//
// A request never waits: a new one replaces the kept completion callback,
// which stays after it ran (a later reply of any kind runs it again).
// Closing the window (ClearData) drops the replies and the reward flags and
// re-arms the open time. Lifetime: a plain singleton. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GSingletoneByClass.h"
#include "engine/DateTime.h"
#include "net/protocol/records/QuestMessages.h"
#include "net/protocol/RankType.h"
#include "player/social/RewardDataSet.h"

class GRankMgr : public GSingletoneByClass<GRankMgr> {
 public:
  static constexpr int32_t kSeasonBreakSeconds = 583200;  // 6 days 18 hours
  static constexpr int32_t kDoneReward = 1554;

  void OnCreateInstance() override;

  void OpenRankingWindows(RankType type);
  // True when the reply is held (nothing sent); otherwise sends the request
  // when a callback is given, and answers false. Another type: false.
  bool RequestData(RankType type, std::function<void()> callback);
  void CallRequest(RankType type, std::function<void()> callback);
  void ShowUI();

  // Stores a reply of that type (the record must be the type's; another is
  // refused and drops the type's stored reply).
  bool LoadData(RankType type, std::shared_ptr<NDRankCombat> packet);
  bool LoadData(RankType type, std::shared_ptr<NDRankTrain> packet);
  bool LoadData(RankType type, std::shared_ptr<NDRankRaid> packet);
  bool LoadData(RankType type, std::shared_ptr<NDRankArena> packet);
  bool LoadData(RankType type, std::shared_ptr<NDRankFame> packet);
  static void SetRanking(std::vector<RankInfo>& list);

  std::shared_ptr<NDRankCombat> GetBPData() const { return m_BPData; }
  std::shared_ptr<NDRankTrain> GetTrainData() const { return m_TrainData; }
  std::shared_ptr<NDRankRaid> GetRaidData() const { return m_RaidData; }
  std::shared_ptr<NDRankArena> GetArenaData() const { return m_ArenaData; }
  std::shared_ptr<NDRankFame> GetFameData() const { return m_FameData; }
  bool HasData(RankType type) const;
  int32_t GetCount(RankType type) const;
  const RankInfo* GetInfo(RankType type, int32_t index) const;
  std::string GetRankSpriteName(int32_t rank) const;
  std::string GetRecvLeftTime(RankType type) const;

  void AddData(RankType type, Reward_Type rewardType, bool value);
  static void ModifyData(RewardDataSet& set, Reward_Type rewardType, bool value);
  bool RecvRewardResult(RankType type, Reward_Type rewardType, int32_t code);
  void RewardReceived(RankType type, Reward_Type rewardType);
  bool IsReward(RankType type, Reward_Type rewardType) const;
  bool IsRewardGroup(RankType rank) const;
  bool CanRewardRank() const;
  bool IsNew() const;
  void ClearData();

  bool IsWindowOpen() const { return m_IsWindowOpen; }
  RankType GetCurRankType() const { return m_CurRankType; }

 private:
  friend class GSingletoneByClass<GRankMgr>;
  GRankMgr() = default;
  template <class T>
  bool Store(RankType type, RankType expected, std::shared_ptr<T> packet, std::shared_ptr<T>& slot);
  void DropReply(RankType type);
  // The stored reply's top list and season seconds; null without one.
  const std::vector<RankInfo>* TopRanks(RankType type) const;
  const int32_t* SeasonLeftTime(RankType type) const;
  static void NotifyBadge();

  std::shared_ptr<NDRankCombat> m_BPData;
  std::shared_ptr<NDRankTrain> m_TrainData;
  std::shared_ptr<NDRankRaid> m_RaidData;
  std::shared_ptr<NDRankArena> m_ArenaData;
  std::shared_ptr<NDRankFame> m_FameData;
  bool m_IsWindowOpen = false;
  engine::DateTime m_WindowOpenTime;
  std::map<RankType, RewardDataSet> m_DicRewards;
  std::map<int32_t, std::string> m_RankSprite;
  std::function<void()> m_CallBack;
  RankType m_CurRankType = RankType::BP;
};
