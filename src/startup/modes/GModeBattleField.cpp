/*
 * Ends play, shows the result, then advances auto play, in that order.
 */
#include "startup/modes/GModeBattleField.h"

#include "combat/auto/eGAutoPlayState.h"
#include "masterdata/types/Type_Field.h"
#include "net/protocol/records/StageMessages.h"

void GModeBattleField::OnGameResult(const std::any& packetGameResult) {
  GModeCombatField::OnGameResult(packetGameResult);
  ShowResultWindow(Type_Field::BattleField, packetGameResult);
  // An empty record or one of another type counts as no success, so auto play stays where it is.
  AutoPlayResult(IsSuccess<NDGameResult>(packetGameResult), eGAutoPlayState::StageResult);
}
