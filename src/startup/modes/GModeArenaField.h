#pragma once
// An arena field: its result opens the result window, with the record only when it is an NDArenaResult.

#include <any>

#include "startup/modes/GModeCombatField.h"

class GModeArenaField : public GModeCombatField {
 public:
  void OnGameResult(const std::any& packetGameResult) override;
};
