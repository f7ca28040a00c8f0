#pragma once
// A monster, pooled per table id (GMonsterPool).

#include <memory>

#include "net/protocol/GMonsterData.h"
#include "world/objects/GObject.h"

class GMonster : public GObject {
 public:
  bool IsMonster() const override { return true; }
  std::shared_ptr<GMonsterData> GetMonsterData() const { return GetData<GMonsterData>(); }
  // A client-made model of that table id: a new local monster id, Hp 1000.
  static std::shared_ptr<GMonsterData> IndexToMonsterData(int32_t tableId);
};
