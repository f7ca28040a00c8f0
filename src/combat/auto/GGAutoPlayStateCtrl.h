#pragma once
// Field auto play's machine: one state per step of the two loops, the
// changes of the loops allowed and every state allowed to stop (None).
// Owned by GAutoPlayMgr.

#include "combat/auto/eGAutoPlayState.h"
#include "core/GStateCtrl.h"

class GGAutoPlayStateCtrl : public GStateCtrl<eGAutoPlayState> {
 public:
  bool Init(GStateOwner owner) override;
};
