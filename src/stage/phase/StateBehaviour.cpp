/*
 * Gives the spawn steps one shared preload that depends on the graph they belong to.
 */
#include "stage/phase/StateBehaviour.h"

#include "combat/battle/GBattleFieldMgr.h"
#include "stage/phase/GPhaseFrameMgr.h"
#include "stage/phase/PhaseFSMInternal.h"

namespace Phase {

bool StateBehaviour::InOpenFieldGraph() {
  PhaseFSMInternal* machine = stateMachine();
  // A step without a machine counts as outside the open field, so its monster is queued.
  return machine && machine->OpenField;
}

void StateBehaviour::PreLoadSpawnedMonster(int32_t monsterId, const engine::Vector3& position) {
  if (!InOpenFieldGraph()) GBattleFieldMgr::Get()->AddPreLoadMonster(monsterId);
  GPhaseFrameMgr::Get()->AddSpawnLocation(monsterId, position);
}

}  // namespace Phase
