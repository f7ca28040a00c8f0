#pragma once
// A raid field: its result (NDRaidResult) opens the result window.

#include <any>

#include "startup/modes/GModeCombatField.h"

class GModeRaidField : public GModeCombatField {
 public:
  void OnGameResult(const std::any& packetGameResult) override;
};
