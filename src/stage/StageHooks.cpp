/*
 * Lets the network layer drop the arena opponent without knowing GArenaMgr, which is looked up
 * when the hook runs.
 */
#include "stage/StageHooks.h"

#include "net/GNetBindings.h"
#include "stage/entry/GArenaMgr.h"

void RegisterStageHooks() {
  NetBindings().clearArenaTarget = [] { GArenaMgr::Get()->SetTargetData(nullptr); };
}
