/*
 * Handles the result as a combat field does, then opens the weekday window with the packet
 * filtered by record type.
 */
#include "startup/modes/GModeWeekdayField.h"

#include "masterdata/types/Type_Field.h"
#include "net/protocol/records/StageMessages.h"

void GModeWeekdayField::OnGameResult(const std::any& packetGameResult) {
  GModeCombatField::OnGameResult(packetGameResult);
  ShowResultWindow(Type_Field::WeekdayField, OfKind<NDWeekDayResult>(packetGameResult));
}
