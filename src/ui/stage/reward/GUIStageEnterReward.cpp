/*
 * Feeds the shared reward gauge with the number of entries into an open field's scenario. Begin
 * goes from the NPC to its field, then to the scenario and its count, and keeps both ids.
 * RefreshUI repeats Begin with the kept NPC id, and OnConfirm claims for the kept field.
 */
#include "ui/stage/reward/GUIStageEnterReward.h"

#include "player/GUtil_Content.h"
#include "masterdata/tables/DBC_Npc.h"
#include "net/GTCPSender.h"
#include "player/GUserDataMgr.h"
#include "player/badges/GRewardNotifyMgr.h"

void GUIStageEnterReward::onShow(const ObjectArray& Param) {
  GRewardBase::onShow(Param);
  if (!m_Refresh) m_Refresh = engine::Action::Bind(this, &GUIStageEnterReward::RefreshUI);
  GRewardNotifyMgr::Get()->AddRefreshAction(m_Refresh);
}

// Called on close and on destruction; m_Refresh is empty if the part was never shown.
void GUIStageEnterReward::Unregister() {
  if (m_Refresh && GRewardNotifyMgr::IsSafe()) GRewardNotifyMgr::Get()->RemoveRefreshAction(m_Refresh);
}

void GUIStageEnterReward::onClose() {
  GRewardBase::onClose();
  Unregister();
}

void GUIStageEnterReward::OnDestroy() {
  Unregister();
  GRewardBase::OnDestroy();
}

void GUIStageEnterReward::Begin(int32_t npcId) {
  m_NpcId = npcId;
  const DBC_Npc* npc = DBC_Npc::GetById(npcId);
  if (!npc) return;
  m_FieldId = npc->OpenFiedID;
  const GUserDataMgr* user = GUserDataMgr::GetIfSafe();
  // Without user data the count is 0, so the gauge is still drawn.
  const int32_t count =
      user ? user->GetOpenfieldStageEnterCount(GUtil::GetScenarioTypeByFieldId(m_FieldId)) : 0;
  SetRewardInfo(RewardCategoryType::StageEnter, GauageMaxWidth, count, m_FieldId);
}

void GUIStageEnterReward::OnConfirm() {
  // True from OnCheckError means the claim may go on; false sends nothing.
  if (!OnCheckError()) return;
  GTCPSender::OpenfieldReward(RewardCategoryType::StageEnter, m_FieldId, GUtil::GetScenarioTypeByFieldId(m_FieldId),
                              Type_DifficultyBattle::None);
}
