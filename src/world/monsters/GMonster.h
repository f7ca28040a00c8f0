#pragma once
// A monster, pooled per table id (GMonsterPool).

#include <memory>

#include "masterdata/types/Type_Monster.h"
#include "net/protocol/GMonsterData.h"
#include "world/objects/GObject.h"

class GMonster : public GObject {
 public:
  bool IsMonster() const override { return true; }
  std::shared_ptr<GMonsterData> GetMonsterData() const { return GetData<GMonsterData>(); }
  // The kind of its master-data row (None without a row).
  Type_Monster GetMonsterType() const;
  // A client-made model of that table id: a new local monster id, Hp 1000.
  static std::shared_ptr<GMonsterData> IndexToMonsterData(int32_t tableId);
};
