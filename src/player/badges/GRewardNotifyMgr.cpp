/*
 * Decides whether the next stage-star reward is due by comparing the field's cleared stars with
 * the reward row that follows those already received.
 */
#include "player/badges/GRewardNotifyMgr.h"

#include "core/GLog.h"
#include "player/GUtil_Content.h"
#include "masterdata/tables/DBC_Reward_StageStar.h"
#include "player/GUserDataMgr.h"

bool GRewardNotifyMgr::IsCanReward(RewardCategoryType type) const {
  if (type != RewardCategoryType::StageStar) {
    GLog::LogWarning("No definition RewardType");
    return false;
  }
  GUserDataMgr* users = GUserDataMgr::Get();
  if (!users) return false;
  const int32_t field = users->GetCurrentField();
  const int32_t stars = users->GetScenarioFieldClearStars(GUtil::GetScenarioTypeByFieldId(field));
  const int32_t received = users->GetOpenfieldRewardIndex(RewardCategoryType::StageStar, field);
  const std::vector<const DBC_Reward_StageStar*> rows =
      DBC_Reward_StageStar::Select([&](const DBC_Reward_StageStar& r) { return r.OpenFieldID == field; });
  // With three rows and an index of 3, nothing is left to take.
  if (received >= static_cast<int32_t>(rows.size())) return false;
  // An index of 2 looks for order value 3; if that row needs 30 stars, 29 fail and 30 pass.
  for (const DBC_Reward_StageStar* row : rows)
    if (row->OrderValue == received + 1) return stars >= row->StarNumber;
  return false;  // the rows skip the next order value
}
