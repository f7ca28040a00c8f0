#pragma once
// The pool of NPCs, one pool per table id; emptied by the game modes at the
// end of a field.

#include "engine/Math.h"
#include "world/npcs/GNpc.h"
#include "world/objects/GWorldObjectPool.h"

class GNpcPool : public GWorldObjectPool<GNpcPool, GNpc, int32_t> {
 public:
  static constexpr const char* kAllocFail = "GNpc AllocItem fail. {0}";
  static int32_t KeyOf(const GObjectData& data) { return static_cast<int32_t>(ObjectGuid(data.ObjectId).Entry()); }

  void PreCreate(const std::shared_ptr<GObjectData>& data, int count) { PreCreateModels(data, count); }
  // A client-side NPC placed at pos facing rotateY, taken from the pool and
  // given its data but not registered with the object registry.
  GNpc* DummyCreate(int32_t tableId, const engine::Vector3& pos, float rotateY);
};
