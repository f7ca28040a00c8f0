/*
 * Feeds the shared reward gauge with the player's training stars and sends the claim for a reached
 * milestone. Begin does the drawing, both on show and from the refresh action that stays
 * registered with the reward notifier until close or destruction.
 */
#include "ui/stage/train/GUITrainReward.h"

#include "masterdata/types/Type_DifficultyBattle.h"
#include "masterdata/types/Type_ScenarioField.h"
#include "net/GTCPSender.h"
#include "player/GUserDataMgr.h"
#include "player/badges/GRewardNotifyMgr.h"

void GUITrainReward::onShow(const ObjectArray& Param) {
  Begin();
  // Bound once and kept, so the action removed in onClose and OnDestroy is the same one that was
  // added here.
  if (!m_Refresh) m_Refresh = engine::Action::Bind(this, &GUITrainReward::RefreshUI);
  GRewardNotifyMgr::Get()->AddRefreshAction(m_Refresh);
  GRewardBase::onShow(Param);
}

void GUITrainReward::onClose() {
  if (m_Refresh && GRewardNotifyMgr::IsSafe()) GRewardNotifyMgr::Get()->RemoveRefreshAction(m_Refresh);
  GRewardBase::onClose();
}

void GUITrainReward::OnDestroy() {
  // Covers a window destroyed without a close, which would leave the notifier holding an action on
  // a dead object.
  if (m_Refresh && GRewardNotifyMgr::IsSafe()) GRewardNotifyMgr::Get()->RemoveRefreshAction(m_Refresh);
  GRewardBase::OnDestroy();
}

void GUITrainReward::Begin() {
  GUserDataMgr* user = GUserDataMgr::Get();
  SetRewardInfo(RewardCategoryType::Train, GauageMaxWidth, user ? user->GetTrainClearStars() : 0, 0);
}

void GUITrainReward::OnShowRewardList() {
  GUserDataMgr* user = GUserDataMgr::Get();
  ShowRewardList(RewardCategoryType::Train, user ? user->GetTrainRewardIndex() : 0, kListFieldId);
}

void GUITrainReward::OnConfirm() {
  if (!OnCheckError()) return;
  GTCPSender::OpenfieldReward(RewardCategoryType::Train, -1, Type_ScenarioField{}, Type_DifficultyBattle::None);
}

void GUITrainReward::RefreshUI() { Begin(); }
