/*
 * Shows the mission pop-up only when m_Implement is set, but asks for it to be hidden at every
 * end.
 */
#include "stage/phase/Seq_QuestDefense.h"

#include "combat/battle/GBattleFieldMgr.h"
#include "ui/hud/GHUDMgr.h"

namespace Phase {

void Seq_QuestDefense::OnStateBegin() {
  if (m_Implement) GHUDMgr::Get()->Command(GUIHUD_Command::ShowUI_MissionPopUp);
}

void Seq_QuestDefense::OnStateEnd() { GHUDMgr::Get()->Command(GUIHUD_Command::HideUI_MissionPopUp); }

void Seq_QuestDefense::PreLoad() {
  // The monster's id comes from the spawn data, so without that nothing is queued.
  if (Implement_QuestDefense* spawn = m_Implement.Get()) GBattleFieldMgr::Get()->AddPreLoadMonster(spawn->m_MonsterID);
}

}  // namespace Phase
