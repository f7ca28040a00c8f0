#pragma once
// The pool of monsters, one pool per table id (the entry of the model's id);
// emptied by the game modes at the end of a field.

#include "world/monsters/GMonster.h"
#include "world/objects/GWorldObjectPool.h"

class GMonsterPool : public GWorldObjectPool<GMonsterPool, GMonster, int32_t> {
 public:
  static constexpr const char* kAllocFail = "GMonster AllocItem fail. {0}";
  static int32_t KeyOf(const GObjectData& data) { return static_cast<int32_t>(ObjectGuid(data.ObjectId).Entry()); }

  // `count` monsters of the model's table id made ahead, their models loaded.
  void PreCreate(const std::shared_ptr<GObjectData>& data, int count) { PreCreateModels(data, count); }
};
