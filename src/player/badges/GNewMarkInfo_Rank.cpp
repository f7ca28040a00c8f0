/*
 * Holds no state: each question is passed to the ranking model when asked, and while there is no
 * model the answer is false, so badge widgets can ask at any time.
 */
#include "player/badges/GNewMarkInfo_Rank.h"

#include "player/social/GRankMgr.h"

bool GNewMarkInfo_Rank::IsNew() {
  GRankMgr* ranks = GRankMgr::Get();
  return ranks && ranks->IsNew();
}

bool GNewMarkInfo_Rank::IsNewRank(RankType eTypeRank, Reward_Type eRewardType) const {
  GRankMgr* ranks = GRankMgr::Get();
  return ranks && ranks->IsReward(eTypeRank, eRewardType);
}

bool GNewMarkInfo_Rank::IsNewRankGroup(RankType rank) const {
  GRankMgr* ranks = GRankMgr::Get();
  return ranks && ranks->IsRewardGroup(rank);
}

bool GNewMarkInfo_Rank::IsNewRankHud() const {
  GRankMgr* ranks = GRankMgr::Get();
  return ranks && ranks->CanRewardRank();
}
