#pragma once
// The field has begun.

#include "combat/battle/GBattleFieldStateBase.h"

class GBattleFieldStateStart : public GBattleFieldStateBase {
 public:
  void OnBegin(const std::any&) override { ReportBegin(); }
};
