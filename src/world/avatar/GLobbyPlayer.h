#pragma once
// The player model of the lobby and character screens: a player with the
// lobby look (kept by the resource proxy until the model is ready), always
// animated, and never spawned into the world.

#include <string>

#include "world/players/GPlayer.h"

class GLobbyPlayer : public GPlayer {
 public:
  bool IsLobbyPlayer() const override { return true; }
  // Shown without a head-up: none is made for it (the character list gives no
  // school for a name plate to show).
  bool IsUseHeadUpUI() const override { return false; }
  void ChangeObjectData(const std::shared_ptr<GObjectData>& objectData) override;
  void OnFreeItem() override;
  // Plays `once` one time, then loops `loop` (at once when `once` cannot
  // start); a later request cuts the pair off.
  void ChangeMotion(const std::string& once, const std::string& loop);
};
