/*
 * Lets the combat base end play and hide the hand before the arena's result window opens.
 */
#include "startup/modes/GModeArenaField.h"

#include "masterdata/types/Type_Field.h"
#include "net/protocol/records/StageMessages.h"

void GModeArenaField::OnGameResult(const std::any& packetGameResult) {
  GModeCombatField::OnGameResult(packetGameResult);
  ShowResultWindow(Type_Field::ArenaField, OfKind<NDArenaResult>(packetGameResult));
}
