/*
 * Uses m_KavraID as a monster ID: PreLoad registers it with its position, and OnStateBegin adds it
 * through AddBossIndex.
 */
#include "stage/phase/Seq_SpawnKavra.h"

#include "stage/phase/GPhaseFrameMgr.h"

namespace Phase {

void Seq_SpawnKavra::OnStateBegin() {
  if (Implement_SpawnKavra* spawn = m_Implement.Get()) GPhaseFrameMgr::Get()->AddBossIndex(spawn->m_KavraID);
}

void Seq_SpawnKavra::PreLoad() {
  if (Implement_SpawnKavra* spawn = m_Implement.Get()) PreLoadSpawnedMonster(spawn->m_KavraID, spawn->transform()->position());
}

}  // namespace Phase
