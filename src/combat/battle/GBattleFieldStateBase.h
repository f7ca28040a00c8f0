#pragma once
// The base of a battle field's states.

#include "combat/battle/eBattleFieldState.h"
#include "core/GStateBase.h"

class GBattleFieldStateCtrl;

class GBattleFieldStateBase : public GStateBase<eBattleFieldState> {
 public:
  GBattleFieldStateCtrl* GetBattleFieldStateCtrl() const;
};
