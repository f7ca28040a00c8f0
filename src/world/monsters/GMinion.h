#pragma once
// A summoned unit, pooled per table id (GMinionPool).

#include <memory>

#include "net/protocol/GMinionData.h"
#include "world/objects/GObject.h"

class GMinion : public GObject {
 public:
  bool IsMinion() const override { return true; }
  std::shared_ptr<GMinionData> GetMinionData() const { return GetData<GMinionData>(); }
};
