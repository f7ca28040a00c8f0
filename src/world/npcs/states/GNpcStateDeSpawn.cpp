/*
 * Turns the ghost effect on, waits kFreeDelay, then returns the NPC to the pool.
 */
#include "world/npcs/states/GNpcStateDeSpawn.h"

#include "world/npcs/GNpcPool.h"
#include "world/objects/GObjectResProxy.h"
#include "world/npcs/GNpc.h"

void GNpcStateDeSpawn::OnBegin(const std::any& /*customData*/) {
  GetNpc()->GetObjectRes()->EnableGhost(0, 1);
  m_Timer.Start(kFreeDelay);
  ReportBegin();
}

void GNpcStateDeSpawn::Update() {
  if (!m_Timer.IsStart() || !m_Timer.IsFinish()) return;
  m_Timer.Stop();
  GNpc* npc = GetNpc();
  // Undone before FreeItem, so the pooled NPC does not keep the effect for its next use.
  npc->GetObjectRes()->DisableGhost(0, 100);
  GNpcPool::Get()->FreeItem(npc);
}
