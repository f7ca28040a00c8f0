/*
 * Prepares a group of NPCs while the field loads and can later send the player to it. PreLoad
 * queues NPC IDs outside open-field graphs, while PreLoadOpenFieldNpcGroup does its work without
 * testing the graph kind. OnExec uses the same group position that the auto play was given.
 */
#include "stage/phase/Seq_SpawnNpcGroup.h"

#include "combat/auto/GAutoPlayMgr.h"
#include "combat/battle/GBattleFieldMgr.h"
#include "masterdata/tables/DBC_Npc.h"
#include "net/GTCPSender.h"
#include "stage/GStageWindows.h"
#include "stage/phase/GPhaseFrameMgr.h"
#include "world/avatar/GAvatar.h"

namespace Phase {

void Seq_SpawnNpcGroup::PreLoad() {
  Implement_SpawnNpcGroup* group = m_Implement.Get();
  if (!group || InOpenFieldGraph()) return;
  for (const engine::Ref<Implement_SpawnNpcGroupObject>& ref : group->m_SpawnNpcList)
    if (Implement_SpawnNpcGroupObject* npc = ref.Get()) GBattleFieldMgr::Get()->AddPreLoadNpc(npc->m_NpcID);
}

void Seq_SpawnNpcGroup::PreLoadOpenFieldNpcGroup() {
  Implement_SpawnNpcGroup* group = m_Implement.Get();
  if (!group || group->m_SpawnNpcList.empty()) return;
  // The empty test above makes front() valid. The first reference can still be null; then the
  // group is not registered, but the loop still records the other members.
  Implement_SpawnNpcGroupObject* first = group->m_SpawnNpcList.front().Get();
  if (first) GAutoPlayMgr::Get()->AddOpenFieldNpcGroup(first->m_NpcID, group->transform()->position());
  for (const engine::Ref<Implement_SpawnNpcGroupObject>& ref : group->m_SpawnNpcList)
    if (Implement_SpawnNpcGroupObject* npc = ref.Get())
      GPhaseFrameMgr::Get()->AddSpawnLocation(npc->m_NpcID, npc->transform()->position());
}

void Seq_SpawnNpcGroup::OnExec(const DBC_Npc* npc, bool showEntry) {
  Implement_SpawnNpcGroup* group = m_Implement.Get();
  if (!group || !GAvatar::IsCreated()) return;
  GAvatar* avatar = GAvatar::Get();
  const engine::Vector3 place = group->transform()->position();
  if (showEntry) {
    GStageWindows::Get().SeekInfoNpcGroup(npc ? npc->ID : 0);
    // The callback captures nothing, so it does not depend on this step still existing on arrival.
    avatar->MoveArrivedEvent(place, [] { GStageWindows::Get().ReachInfoNpcGroup(); });
  } else {
    GTCPSender::MoveToLocation(avatar->GetPos(), place);
  }
}

}  // namespace Phase
