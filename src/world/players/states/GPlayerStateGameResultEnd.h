#pragma once
// GameResultEnd, with the result camera as data: the local player ends that
// camera animation when the state is left.

#include <memory>

struct GGameCameraModeInfo;

#include "world/players/states/GPlayerStateBase.h"

class GPlayerStateGameResultEnd : public GPlayerStateBase {
 public:
  void OnBegin(const std::any& customData) override;
  void OnEnd() override;
  bool CanStand() const override { return false; }
  bool CanMove() const override { return false; }

 private:
  std::shared_ptr<GGameCameraModeInfo> m_AnimationCameraInfo;
};
