#pragma once
// The pool of other players, one pool per job (the model's Job).

#include "world/objects/GWorldObjectPool.h"
#include "world/players/GOtherPlayer.h"

class GOtherPlayerPool : public GWorldObjectPool<GOtherPlayerPool, GOtherPlayer, Type_Job> {
 public:
  static constexpr const char* kAllocFail = "GOtherPlayer AllocItem fail. {0}";
  static Type_Job KeyOf(const GObjectData& data);
};
