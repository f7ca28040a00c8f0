#pragma once
// A player character: its model is a GPlayerData, its job comes from the model.
// The other players, the lobby and field-move players and the local avatar
// derive from it.

#include <memory>

#include "net/protocol/GPlayerData.h"
#include "world/objects/GObject.h"

class GPlayer : public GObject {
 public:
  bool IsPlayer() const override { return true; }
  Type_Job GetJob() const override;
  std::shared_ptr<GPlayerData> GetPlayerData() const { return GetData<GPlayerData>(); }
};
