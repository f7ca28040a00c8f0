/*
 * Lists monster ids and reports to the left-menu count; the type check comes first, so data other
 * than an int32_t moves neither.
 */
#include "player/badges/GNewMarkInfo_MonsterBook.h"

#include "player/badges/GRewardNotifyMgr.h"

void GNewMarkInfo_MonsterBook::OnAddNewData(const std::any& customData) {
  const auto* id = std::any_cast<int32_t>(&customData);
  if (!id) return;
  GNewMarkInfo_OpenLeft::CountUp();
  m_Data.push_back(*id);
}

void GNewMarkInfo_MonsterBook::OnRemoveNewData(const std::any& customData) {
  const auto* id = std::any_cast<int32_t>(&customData);
  if (!id) return;
  GNewMarkInfo_OpenLeft::CountDown();
  // One listing goes per call: removing 7 from 7, 9, 7 leaves 9, 7, still lit.
  if (auto it = std::find(m_Data.begin(), m_Data.end(), *id); it != m_Data.end()) m_Data.erase(it);
}

// Doesn't look at the listed ids; without the reward manager the answer is false.
bool GNewMarkInfo_MonsterBook::IsNew(RewardCategoryType type) const {
  GRewardNotifyMgr* rewards = GRewardNotifyMgr::Get();
  return rewards && rewards->IsCanReward(type);
}
