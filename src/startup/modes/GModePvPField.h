#pragma once
// A duel field: its result message opens the result window itself, so a result reaching the mode only ends play.

#include <any>

#include "startup/modes/GModeCombatField.h"

class GModePvPField : public GModeCombatField {
 public:
  void OnGameResult(const std::any& packetGameResult) override;
};
