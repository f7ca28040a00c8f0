/*
 * Feeds the shared reward gauge with the stars earned in a field's scenario. Begin keeps the field
 * id, which the refresh, the reward list and the claim all read, so it must come before them. A
 * claim changes nothing here by itself; the gauge moves when the notifier runs RefreshUI.
 */
#include "ui/stage/reward/GUIStageStarReward.h"

#include "player/GUtil_Content.h"
#include "masterdata/types/Type_DifficultyBattle.h"
#include "net/GTCPSender.h"
#include "player/GUserDataMgr.h"
#include "player/badges/GRewardNotifyMgr.h"

void GUIStageStarReward::onShow(const ObjectArray& Param) {
  // Bound once, so that onClose and OnDestroy remove the same action that was added.
  if (!m_Refresh) m_Refresh = engine::Action::Bind(this, &GUIStageStarReward::RefreshUI);
  GRewardNotifyMgr::Get()->AddRefreshAction(m_Refresh);
  GRewardBase::onShow(Param);
}

void GUIStageStarReward::onClose() {
  if (m_Refresh && GRewardNotifyMgr::IsSafe()) GRewardNotifyMgr::Get()->RemoveRefreshAction(m_Refresh);
  GRewardBase::onClose();
}

void GUIStageStarReward::OnDestroy() {
  // Repeats the removal from onClose for a part destroyed without being closed.
  if (m_Refresh && GRewardNotifyMgr::IsSafe()) GRewardNotifyMgr::Get()->RemoveRefreshAction(m_Refresh);
  GRewardBase::OnDestroy();
}

void GUIStageStarReward::Begin(int32_t fieldId) {
  m_FieldId = fieldId;
  GUserDataMgr* user = GUserDataMgr::Get();
  const int stars = user ? user->GetScenarioFieldClearStars(GUtil::GetScenarioTypeByFieldId(fieldId)) : 0;
  SetRewardInfo(RewardCategoryType::StageStar, GauageMaxWidth, stars, fieldId);
}

void GUIStageStarReward::OnShowRewardList() {
  GUserDataMgr* user = GUserDataMgr::Get();
  // The received index tells the list how many steps to mark; without user data it is 0 and no
  // step is marked.
  const int received = user ? user->GetOpenfieldRewardIndex(RewardCategoryType::StageStar, m_FieldId) : 0;
  ShowRewardList(RewardCategoryType::StageStar, received, m_FieldId);
}

void GUIStageStarReward::OnConfirm() {
  if (!OnCheckError()) return;
  GTCPSender::OpenfieldReward(RewardCategoryType::StageStar, m_FieldId, GUtil::GetScenarioTypeByFieldId(m_FieldId),
                              Type_DifficultyBattle::None);
}

void GUIStageStarReward::RefreshUI() { Begin(m_FieldId); }
