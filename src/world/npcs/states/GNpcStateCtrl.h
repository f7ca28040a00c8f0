#pragma once
// An NPC's state machine: spawn, standing, walking, an emotion slot and the
// despawn fade, every change allowed. Owned by the NPC; Init in its Create.

#include "core/GStateCtrl.h"
#include "world/npcs/states/eNpcState.h"

class GNpcStateCtrl : public GStateCtrl<eNpcState> {
 public:
  bool Init(GStateOwner owner) override;
};
