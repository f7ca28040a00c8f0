#pragma once
// The pool of minions, one pool per table id; kept for the whole run.

#include "world/monsters/GMinion.h"
#include "world/objects/GWorldObjectPool.h"

class GMinionPool : public GWorldObjectPool<GMinionPool, GMinion, int32_t> {
 public:
  static constexpr const char* kAllocFail = "GMinion AllocItem fail. {0}";
  static int32_t KeyOf(const GObjectData& data) { return static_cast<int32_t>(ObjectGuid(data.ObjectId).Entry()); }
};
