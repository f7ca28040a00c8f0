/*
 * Hands the parameter object's monster ID and position to the shared preload, or does nothing
 * without that object.
 */
#include "stage/phase/Seq_SpawnAlliedMonster.h"


namespace Phase {

void Seq_SpawnAlliedMonster::PreLoad() {
  if (Implement_SpawnAlliedMonster* spawn = m_Implement.Get()) PreLoadSpawnedMonster(spawn->m_MonsterID, spawn->transform()->position());
}

}  // namespace Phase
