#pragma once
// A stage battle field: its result (NDGameResult) opens the result window; a win during auto play moves auto play on to the stage result.

#include <any>

#include "startup/modes/GModeCombatField.h"

class GModeBattleField : public GModeCombatField {
 public:
  void OnGameResult(const std::any& packetGameResult) override;
};
