/*
 * Shows the reward for arena entries and sends the claim. Begin passes the current entry count to
 * SetRewardInfo, and RefreshUI repeats that step when the reward manager runs the action
 * registered between onShow and onClose.
 */
#include "ui/stage/arena/GUIArenaEnterReward.h"

#include "masterdata/types/Type_DifficultyBattle.h"
#include "masterdata/types/Type_ScenarioField.h"
#include "net/GTCPSender.h"
#include "player/GUserDataMgr.h"
#include "player/badges/GRewardNotifyMgr.h"

void GUIArenaEnterReward::Begin() {
  SetRewardInfo(RewardCategoryType::ArenaEnter, GaugeMaxWidth, GUserDataMgr::Get()->GetArenaEnterCount(), 0);
}

void GUIArenaEnterReward::onShow(const ObjectArray& Param) {
  GRewardBase::onShow(Param);
  // Bound on the first show only, so later shows and onClose work with the same action.
  if (!m_Refresh) m_Refresh = engine::Action::Bind(this, &GUIArenaEnterReward::RefreshUI);
  GRewardNotifyMgr::Get()->AddRefreshAction(m_Refresh);
}

void GUIArenaEnterReward::onClose() {
  if (m_Refresh && GRewardNotifyMgr::IsSafe()) GRewardNotifyMgr::Get()->RemoveRefreshAction(m_Refresh);
  GRewardBase::onClose();
}

void GUIArenaEnterReward::OnConfirm() {
  // A false result ends the claim before anything is sent.
  if (!OnCheckError()) return;
  GTCPSender::OpenfieldReward(RewardCategoryType::ArenaEnter, -1, Type_ScenarioField::None, Type_DifficultyBattle::None);
}
