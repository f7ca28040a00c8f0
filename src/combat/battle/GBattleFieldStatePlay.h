#pragma once
// The field is being played: units may move.

#include "combat/battle/GBattleFieldStateBase.h"

class GBattleFieldStatePlay : public GBattleFieldStateBase {
 public:
  void OnBegin(const std::any&) override { ReportBegin(); }
};
