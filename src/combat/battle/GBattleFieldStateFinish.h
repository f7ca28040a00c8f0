#pragma once
// The field is over: the battle-result window shows the change's data.

#include "combat/battle/GBattleFieldStateBase.h"

class GBattleFieldStateFinish : public GBattleFieldStateBase {
 public:
  void OnBegin(const std::any& customData) override;
};
