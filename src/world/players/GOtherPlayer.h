#pragma once
// Another player in the field, pooled by job (GOtherPlayerPool). It replays
// the server's stick moves of that player, and when the local player walked up
// to it asks the server for its details.

#include "world/players/GPlayer.h"

class GOtherPlayer : public GPlayer {
 public:
  bool IsOtherPlayer() const override { return true; }
  // The server's stick move: the move state follows the stick's direction
  // from the reported position.
  void JoystickMove(const engine::Vector3& pos, const engine::Vector2& move) override;
  void OnArrivedEvent() override;
};
