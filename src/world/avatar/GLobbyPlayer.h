#pragma once
// The player model of the lobby and character screens: a player with the
// lobby look (kept by the resource proxy until the model is ready), always
// animated, and never spawned into the world.

#include "world/players/GPlayer.h"

class GLobbyPlayer : public GPlayer {
 public:
  bool IsLobbyPlayer() const override { return true; }
  void ChangeObjectData(const std::shared_ptr<GObjectData>& objectData) override;
  void OnFreeItem() override;
};
