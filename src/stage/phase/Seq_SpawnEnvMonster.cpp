/*
 * Passes the parameter object's monster ID and position to PreLoadSpawnedMonster, or does nothing
 * without that object.
 */
#include "stage/phase/Seq_SpawnEnvMonster.h"


namespace Phase {

void Seq_SpawnEnvMonster::PreLoad() {
  if (Implement_SpawnEnvMonster* spawn = m_Implement.Get()) PreLoadSpawnedMonster(spawn->m_MonsterID, spawn->transform()->position());
}

}  // namespace Phase
