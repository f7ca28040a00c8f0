#pragma once
// Dead: the pause lifted, the standing death clip once; the local player's
// screen greys for the while.

#include "world/players/states/GPlayerStateBase.h"

class GPlayerStateDead : public GPlayerStateBase {
 public:
  static constexpr float kGrayScaleFade = 1.0f;

  void OnBegin(const std::any& customData) override;
  void OnEnd() override;
  bool CanAnimationPause() const override { return false; }
};
