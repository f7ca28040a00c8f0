#pragma once
// A weekday dungeon: its result opens the result window, with the record only when it is an NDWeekDayResult.

#include <any>

#include "startup/modes/GModeCombatField.h"

class GModeWeekdayField : public GModeCombatField {
 public:
  void OnGameResult(const std::any& packetGameResult) override;
};
