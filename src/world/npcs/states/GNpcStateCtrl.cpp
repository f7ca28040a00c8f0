/*
 * Registers a state object for each NPC state and allows all transitions, so GNpc can request a
 * change without checking the current state.
 */
#include "world/npcs/states/GNpcStateCtrl.h"

#include "world/npcs/states/GNpcStateDeSpawn.h"
#include "world/npcs/states/GNpcStateEmotion.h"
#include "world/npcs/states/GNpcStateMove.h"
#include "world/npcs/states/GNpcStateSpawn.h"
#include "world/npcs/states/GNpcStateStand.h"

G_ENUM_TABLE(eNpcState, G_E_NPC_STATE_VALUES)

bool GNpcStateCtrl::Init(GStateOwner owner) {
  // If the base refuses the owner, no states are added.
  if (!GStateCtrl::Init(owner)) return false;
  AddState<GNpcStateSpawn>(eNpcState::Spawn);
  AddState<GNpcStateStand>(eNpcState::Stand);
  AddState<GNpcStateMove>(eNpcState::Move);
  AddState<GNpcStateEmotion>(eNpcState::Emotion);
  AddState<GNpcStateDeSpawn>(eNpcState::DeSpawn);
  AddAllow_AllToAll();
  return true;
}
