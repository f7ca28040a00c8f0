/*
 * Ties the mission pop-up to the state, showing it only when m_Implement is set and hiding it
 * without that test.
 */
#include "stage/phase/Seq_QuestGuard.h"

#include "combat/battle/GBattleFieldMgr.h"
#include "ui/hud/GHUDMgr.h"

namespace Phase {

void Seq_QuestGuard::OnStateBegin() {
  if (m_Implement) GHUDMgr::Get()->Command(GUIHUD_Command::ShowUI_MissionPopUp);
}

void Seq_QuestGuard::OnStateEnd() { GHUDMgr::Get()->Command(GUIHUD_Command::HideUI_MissionPopUp); }

void Seq_QuestGuard::PreLoad() {
  // Without spawn data there is no monster id to queue.
  if (Implement_QuestGuard* spawn = m_Implement.Get()) GBattleFieldMgr::Get()->AddPreLoadMonster(spawn->m_MonsterID);
}

}  // namespace Phase
