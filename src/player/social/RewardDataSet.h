#pragma once
// The two claimable ranking rewards of one ranking: for rising in it and for
// the rank reached.

class RewardDataSet {
 public:
  bool m_bRewardRise = false;
  bool m_bRewardRank = false;
};
