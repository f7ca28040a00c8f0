/*
 * Preloads a group's monsters, each at its own object's position rather than the group's.
 */
#include "stage/phase/Seq_SpawnMonsterGroup.h"


namespace Phase {

void Seq_SpawnMonsterGroup::PreLoad() {
  Implement_SpawnMonsterGroup* group = m_Implement.Get();
  if (!group) return;
  // An empty reference is skipped and does not stop the members after it.
  for (const engine::Ref<Implement_SpawnMonsterGroupObject>& ref : group->m_SpawnMonsterList)
    if (Implement_SpawnMonsterGroupObject* monster = ref.Get())
      PreLoadSpawnedMonster(monster->m_MonsterID, monster->transform()->position());
}

}  // namespace Phase
