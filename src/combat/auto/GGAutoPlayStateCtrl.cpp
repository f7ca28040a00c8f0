/*
 * Builds field auto play's machine from eleven state handlers and a table of permitted changes.
 * The table forms two loops: OpenFieldStay, FindNpc, StageSelect, StagePlay, StageResult and back,
 * and TrainStay, TrainSelect, TrainPlay, TrainResult and back. The states ask for their changes
 * through ChangeTo, and a request has to match a pair registered here.
 */
#include "combat/auto/GGAutoPlayStateCtrl.h"

#include <utility>
#include <vector>

#include "combat/auto/states/GGAutoPlayStateFindNpc.h"
#include "combat/auto/states/GGAutoPlayStateNone.h"
#include "combat/auto/states/GGAutoPlayStateOpenFieldStay.h"
#include "combat/auto/states/GGAutoPlayStatePopupWait.h"
#include "combat/auto/states/GGAutoPlayStateStagePlay.h"
#include "combat/auto/states/GGAutoPlayStateStageResult.h"
#include "combat/auto/states/GGAutoPlayStateStageSelect.h"
#include "combat/auto/states/GGAutoPlayStateTrainPlay.h"
#include "combat/auto/states/GGAutoPlayStateTrainResult.h"
#include "combat/auto/states/GGAutoPlayStateTrainStay.h"
#include "combat/auto/states/GGautoPlayStateTrainSelect.h"

G_ENUM_TABLE(eGAutoPlayState, G_E_G_AUTO_PLAY_STATE_VALUES)

bool GGAutoPlayStateCtrl::Init(GStateOwner owner) {
  using S = eGAutoPlayState;
  if (!GStateCtrl::Init(owner)) return false;
  AddState<GGAutoPlayStateNone>(S::None);
  AddState<GGAutoPlayStatePopupWait>(S::PopUpWait);
  AddState<GGAutoPlayStateOpenFieldStay>(S::OpenFieldStay);
  AddState<GGAutoPlayStateFindNpc>(S::FindNpc);
  AddState<GGAutoPlayStateStageSelect>(S::StageSelect);
  AddState<GGAutoPlayStateStagePlay>(S::StagePlay);
  AddState<GGAutoPlayStateStageResult>(S::StageResult);
  AddState<GGAutoPlayStateTrainStay>(S::TrainStay);
  AddState<GGautoPlayStateTrainSelect>(S::TrainSelect);
  AddState<GGAutoPlayStateTrainPlay>(S::TrainPlay);
  AddState<GGAutoPlayStateTrainResult>(S::TrainResult);
  // A new transition in a state needs its pair here too. OpenFieldStay lists itself because a
  // redraw of the difficulty enters it again, and FindNpc leads back to it for when no NPC is
  // near.
  const std::pair<S, std::vector<S>> allowed[] = {
      {S::None, {S::OpenFieldStay, S::TrainStay, S::PopUpWait}},
      {S::PopUpWait, {S::OpenFieldStay, S::TrainStay}},
      {S::OpenFieldStay, {S::FindNpc, S::PopUpWait, S::OpenFieldStay}},
      {S::FindNpc, {S::StageSelect, S::OpenFieldStay}},
      {S::StageSelect, {S::StageSelect, S::StagePlay}},
      {S::StagePlay, {S::StageResult}},
      {S::StageResult, {S::OpenFieldStay}},
      {S::TrainStay, {S::TrainSelect, S::PopUpWait}},
      {S::TrainSelect, {S::TrainPlay}},
      {S::TrainPlay, {S::TrainResult}},
      {S::TrainResult, {S::TrainStay}},
  };
  for (const auto& [from, targets] : allowed)
    for (S to : targets) AddAllowState(from, to);
  // Saves listing None in each row above; a stop can come in the middle of either loop.
  AddAllow_AllToState(S::None);
  return true;
}
