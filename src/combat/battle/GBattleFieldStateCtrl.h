#pragma once
// A battle field's start, play and finish, every change allowed; the finish
// opens the battle-result window with the change's data. Its owner holds it
// by value and calls Init once.

#include "combat/battle/eBattleFieldState.h"
#include "core/GStateCtrl.h"

class GBattleFieldStateCtrl : public GStateCtrl<eBattleFieldState> {
 public:
  bool Init(GStateOwner owner) override;
  // Units may move only while the field plays.
  bool CanMove() const { return IsEqualState(eBattleFieldState::Play); }
};
