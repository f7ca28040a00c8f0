#pragma once
// A training room: its result (NDTrainResult) opens the result window; a win during auto play moves auto play on to the training result.

#include <any>

#include "startup/modes/GModeCombatField.h"

class GModeTrainField : public GModeCombatField {
 public:
  void OnGameResult(const std::any& packetGameResult) override;
};
