#include "stage/phase/Seq_QuestDefense.h"

#include "combat/battle/GBattleFieldMgr.h"
#include "core/GSeams.h"

namespace Phase {

namespace {
constexpr int32_t kHudShowMissionPopUp = 14;  // GUIHUD_Command.ShowUI_MissionPopUp
constexpr int32_t kHudHideMissionPopUp = 16;  // GUIHUD_Command.HideUI_MissionPopUp
}  // namespace

void Seq_QuestDefense::OnStateBegin() {
  if (m_Implement) GSeams::HUD().Command(kHudShowMissionPopUp);
}

void Seq_QuestDefense::OnStateEnd() { GSeams::HUD().Command(kHudHideMissionPopUp); }

void Seq_QuestDefense::PreLoad() {
  if (Implement_QuestDefense* spawn = m_Implement.Get()) GBattleFieldMgr::Get()->AddPreLoadMonster(spawn->m_MonsterID);
}

}  // namespace Phase
