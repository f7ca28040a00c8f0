/*
 * Starts the avatar's walks in the open field and keeps one NPC id across a field change. For an
 * NPC elsewhere, the caller stores the id with SetAutoMoveNpc, requests the field with SetField
 * and calls AutoMoveToSomeOne once the new field's spawn list is there. Both NPC routes meet in
 * MoveToNpc.
 */
#include "world/movement/GOpenFieldMoveStateCtrl.h"

#include <algorithm>

#include "net/GTCPSender.h"
#include "player/GUserDataMgr.h"
#include "stage/phase/GPhaseFrameMgr.h"
#include "world/avatar/GAvatar.h"
#include "world/npcs/GNpc.h"
#include "world/objects/GObjectMgr.h"

bool GOpenFieldMoveStateCtrl::SetField(int32_t fieldId) {
  if (fieldId == GUserDataMgr::Get()->GetCurrentField()) return false;
  GTCPSender::MoveOpenField(fieldId);
  return true;
}

bool GOpenFieldMoveStateCtrl::MoveToGoal(engine::Vector2& goal) {
  return GAvatar::IsCreated() && GAvatar::Get()->MapRegionSelectMove(goal);
}

void GOpenFieldMoveStateCtrl::MoveToNpc(int32_t npcId) {
  const std::vector<AreaMapNpcInfo>& spawns = Phase::GPhaseFrameMgr::Get()->GetSpawnLocationList();
  const auto spawn = std::find_if(spawns.begin(), spawns.end(), [npcId](const AreaMapNpcInfo& s) { return s.npc == npcId; });
  if (spawn == spawns.end()) return;
  m_Goal = spawn->pos;
  const std::vector<GNpc*> npcs = GObjectMgr::Get()->FindNpc(npcId);
  if (npcs.empty() || !npcs.front() || !GAvatar::IsCreated()) return;
  GNpc* target = npcs.front();
  GAvatar* avatar = GAvatar::Get();
  // The arrival callback runs later than this call, so it holds a Ref and checks it: the NPC may
  // be gone by then.
  engine::Ref<GNpc> npc(target);
  avatar->MoveArrivedEvent(m_Goal, [npc] {
    if (GNpc* n = npc.Get()) n->EventAction();
  });
  avatar->NpcFindStart(target);
  // A started walk uses up the remembered id, so a later AutoMoveToSomeOne does not repeat it.
  m_AutoMoveNpcId = kNoNpc;
}

bool GOpenFieldMoveStateCtrl::IsMove() const { return GAvatar::IsCreated() && GAvatar::Get()->IsMove(); }

void GOpenFieldMoveStateCtrl::AutoMoveToSomeOne() {
  if (m_AutoMoveNpcId != kNoNpc) MoveToNpc(m_AutoMoveNpcId);
}
