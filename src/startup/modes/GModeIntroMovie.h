#pragma once
// The intro-movie mode: the game-world base work and an empty task group. No
// mode change leads into it.

#include "startup/modes/GModeGameBase.h"

class GModeIntroMovie : public GModeGameBase {
 public:
  static constexpr const char* kGroupName = "GModeIntroMovie.OnBegin";

  void OnBegin(const std::any& customData) override;
  void OnEnd() override;
  void Update() override {}
  void OnTaskComplete();
};
