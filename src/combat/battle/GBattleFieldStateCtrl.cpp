/*
 * Registers one state for the start, play and finish of a field and lets any of them follow any
 * other.
 */
#include "combat/battle/GBattleFieldStateCtrl.h"

#include "combat/battle/GBattleFieldStateFinish.h"
#include "combat/battle/GBattleFieldStatePlay.h"
#include "combat/battle/GBattleFieldStateStart.h"

G_ENUM_TABLE(eBattleFieldState, G_E_BATTLE_FIELD_STATE_VALUES)

bool GBattleFieldStateCtrl::Init(GStateOwner owner) {
  // When the base refuses the owner, no state is added and the caller gets false.
  if (!GStateCtrl::Init(owner)) return false;
  AddState<GBattleFieldStateStart>(eBattleFieldState::Start);
  AddState<GBattleFieldStatePlay>(eBattleFieldState::Play);
  AddState<GBattleFieldStateFinish>(eBattleFieldState::Finish);
  AddAllow_AllToAll();
  return true;
}
