#pragma once
// The ranking badge: the questions of the ranking badges, answered by the
// ranking model (GRankMgr).

#include "net/protocol/RankType.h"
#include "player/badges/GNewMarkInfo.h"

class GNewMarkInfo_Rank : public GNewMarkInfo {
 public:
  // Some ranking reward can be claimed.
  bool IsNew() override;
  // That reward of that ranking can be claimed.
  bool IsNewRank(RankType eTypeRank, Reward_Type eRewardType) const;
  // The server's reward flag of that ranking is raised.
  bool IsNewRankGroup(RankType rank) const;
  // Any ranking's reward flag is raised.
  bool IsNewRankHud() const;
};
