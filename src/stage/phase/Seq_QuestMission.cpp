/*
 * Shows the mission pop-up while a quest step runs and queues its monster beforehand, reading
 * m_MonsterID from either kind of parameter object.
 */
#include "stage/phase/Seq_QuestMission.h"

#include "combat/battle/GBattleFieldMgr.h"
#include "stage/GStageWindows.h"
#include "stage/phase/Implement_QuestDefense.h"
#include "stage/phase/Implement_QuestGuard.h"

namespace Phase {

template <class Implement>
void Seq_QuestMission<Implement>::OnStateBegin() {
  if (m_Implement) GStageWindows::Get().ShowMissionPopUp();
}

template <class Implement>
void Seq_QuestMission<Implement>::OnStateEnd() {
  // Hides without testing m_Implement, so this also runs when the begin showed nothing.
  GStageWindows::Get().HideMissionPopUp();
}

template <class Implement>
void Seq_QuestMission<Implement>::PreLoad() {
  if (Implement* spawn = m_Implement.Get()) GBattleFieldMgr::Get()->AddPreLoadMonster(spawn->m_MonsterID);
}

// The template bodies live in this .cpp, so another parameter kind needs its own instantiation
// here to link.
template class Seq_QuestMission<Implement_QuestGuard>;
template class Seq_QuestMission<Implement_QuestDefense>;

}  // namespace Phase
