/*
 * Lets the combat field take the result first, then opens the raid result window.
 */
#include "startup/modes/GModeRaidField.h"

#include "masterdata/types/Type_Field.h"

void GModeRaidField::OnGameResult(const std::any& packetGameResult) {
  GModeCombatField::OnGameResult(packetGameResult);
  ShowResultWindow(Type_Field::RaidField, packetGameResult);
}
