#pragma once
// The battle hand's tutorial states (TutorialInitDeck, TutorialShuffle,
// TutorialUsed): their base states of the hand, and for the shuffle and the
// card use the tutorial graph moves on when they are done.

#include <memory>

#include "ui/cards/hand/states/GCardStateInitDeck.h"
#include "ui/cards/hand/states/GCardStateShuffle.h"
#include "ui/cards/hand/states/GCardStateUsed.h"

class GCardState;

class GTutorialCardStateInitDeck : public GCardStateInitDeck {};

class GTutorialCardStateShuffle : public GCardStateShuffle {
 public:
  void OnTaskComplete() override;
};

class GTutorialCardStateUsed : public GCardStateUsed {
 public:
  void RecvState(const CardStateRecord& data) override;
};

// The tutorial state for a value of 13 to 15 of eCardState; null for others.
std::unique_ptr<GCardState> NewTutorialCardState(int32_t state);
