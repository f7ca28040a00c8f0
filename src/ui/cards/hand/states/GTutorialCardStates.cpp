/*
 * Adds tutorial progress to the hand's ordinary states: each override runs its base method first
 * and then moves the tutorial on, so the hand has already handled the event when the next step
 * begins. NewTutorialCardState picks the class for a state number.
 */
#include "ui/cards/hand/states/GTutorialCardStates.h"

#include "cards/hand/eCardState.h"
#include "tutorial/GTutorialFrameMgr.h"

namespace {
void NextStep() {
  // Without an existing tutorial manager this does nothing.
  if (Tutorial::GTutorialFrameMgr* frames = Tutorial::GTutorialFrameMgr::Existing()) frames->NextTransition();
}
}  // namespace

void GTutorialCardStateShuffle::OnTaskComplete() {
  GCardStateShuffle::OnTaskComplete();
  NextStep();
}

void GTutorialCardStateUsed::RecvState(const CardStateRecord& data) {
  GCardStateUsed::RecvState(data);
  NextStep();
}

std::unique_ptr<GCardState> NewTutorialCardState(int32_t state) {
  switch (static_cast<eCardState>(state)) {
    case eCardState::TutorialInitDeck: return std::make_unique<GTutorialCardStateInitDeck>();
    case eCardState::TutorialShuffle: return std::make_unique<GTutorialCardStateShuffle>();
    case eCardState::TutorialUsed: return std::make_unique<GTutorialCardStateUsed>();
    default: return nullptr;
  }
}
