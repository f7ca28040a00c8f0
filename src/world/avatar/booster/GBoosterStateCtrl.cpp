/*
 * Sets up the booster's state machine: one state object for each real state, then every transition
 * opened at once. A failed base Init stops it before anything is added.
 */
#include "world/avatar/booster/GBoosterStateCtrl.h"

#include "world/avatar/booster/GBoosterStateDeSpawn.h"
#include "world/avatar/booster/GBoosterStateIdleUI.h"
#include "world/avatar/booster/GBoosterStateMove.h"
#include "world/avatar/booster/GBoosterStateSpawn.h"
#include "world/avatar/booster/GBoosterStateStand.h"

G_ENUM_TABLE(eBoosterState, G_E_BOOSTER_STATE_VALUES)

bool GBoosterStateCtrl::Init(GStateOwner owner) {
  if (!GStateCtrl::Init(owner)) return false;
  // None and Max get no state object.
  AddState<GBoosterStateSpawn>(eBoosterState::Spawn);
  AddState<GBoosterStateStand>(eBoosterState::Stand);
  AddState<GBoosterStateDeSpawn>(eBoosterState::DeSpawn);
  AddState<GBoosterStateMove>(eBoosterState::Move);
  AddState<GBoosterStateIdleUI>(eBoosterState::IdleUI);
  AddAllow_AllToAll();
  return true;
}
