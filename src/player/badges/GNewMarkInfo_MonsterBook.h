#pragma once
// The monster book badge: the NPC table ids of monsters met for the first
// time (an id may be listed twice), lit while any is listed. Each add and
// remove of an id counts in the left-menu summary badge; clearing does not.
// Its reward question asks the reward notices.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "net/protocol/ModelEnums.h"
#include "player/badges/GNewMarkInfo_OpenLeft.h"

class GNewMarkInfo_MonsterBook : public GNewMarkInfo {
 public:
  void Clear() override { m_Data.clear(); }
  // An NPC table id (int32_t).
  void OnAddNewData(const std::any& customData) override;
  // Removes the first listing of the id.
  void OnRemoveNewData(const std::any& customData) override;
  bool IsNew() override { return !m_Data.empty(); }
  // Whether the next reward of that category can be taken (GRewardNotifyMgr::IsCanReward).
  bool IsNew(RewardCategoryType type) const;
  const std::vector<int32_t>& Data() const { return m_Data; }

 private:
  std::vector<int32_t> m_Data;
};
