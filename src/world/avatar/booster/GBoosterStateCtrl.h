#pragma once
// A booster's state machine: any state may follow any other; every change ends
// the old state (its looping effects fade out over 2 s, its looping sounds
// stop) before the new one begins. Owned by the booster piece.

#include "core/GStateCtrl.h"
#include "world/avatar/booster/eBoosterState.h"

class GBoosterStateCtrl : public GStateCtrl<eBoosterState> {
 public:
  bool Init(GStateOwner owner) override;
};
