#pragma once
// An NPC, pooled per table id (GNpcPool).

#include <memory>

#include "net/protocol/GNpcData.h"
#include "world/objects/GObject.h"

class GNpc : public GObject {
 public:
  bool IsNpc() const override { return true; }
  std::shared_ptr<GNpcData> GetNpcData() const { return GetData<GNpcData>(); }
  // A client-made model of that table id: a new local NPC id, Hp 1000.
  static std::shared_ptr<GNpcData> IndexToNpcData(int32_t tableId);
};
