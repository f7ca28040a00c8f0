/*
 * Runs the combat field's result handling, opens the training result window, then passes auto play
 * the success flag and its follow-up state.
 */
#include "startup/modes/GModeTrainField.h"

#include "combat/auto/eGAutoPlayState.h"
#include "masterdata/types/Type_Field.h"
#include "net/protocol/records/StageMessages.h"

void GModeTrainField::OnGameResult(const std::any& packetGameResult) {
  GModeCombatField::OnGameResult(packetGameResult);
  ShowResultWindow(Type_Field::TrainField, packetGameResult);
  AutoPlayResult(IsSuccess<NDTrainResult>(packetGameResult), eGAutoPlayState::TrainResult);
}
