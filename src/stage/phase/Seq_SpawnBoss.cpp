/*
 * Registers the boss twice: PreLoad hands over its ID and position, and OnStateBegin puts the same
 * ID on the boss list.
 */
#include "stage/phase/Seq_SpawnBoss.h"

#include "stage/phase/GPhaseFrameMgr.h"

namespace Phase {

void Seq_SpawnBoss::OnStateBegin() {
  if (Implement_SpawnBoss* spawn = m_Implement.Get()) GPhaseFrameMgr::Get()->AddBossIndex(spawn->m_MonsterID);
}

void Seq_SpawnBoss::PreLoad() {
  if (Implement_SpawnBoss* spawn = m_Implement.Get()) PreLoadSpawnedMonster(spawn->m_MonsterID, spawn->transform()->position());
}

}  // namespace Phase
