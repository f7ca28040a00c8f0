/*
 * Gives states their controller under its own type, which the header only forward-declares.
 */
#include "combat/battle/GBattleFieldStateBase.h"

#include "combat/battle/GBattleFieldStateCtrl.h"

GBattleFieldStateCtrl* GBattleFieldStateBase::GetBattleFieldStateCtrl() const {
  return GetStateCtrl<GBattleFieldStateCtrl>();
}
