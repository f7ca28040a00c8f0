#pragma once
// GameResultStart, with the victory flag: the win or lose clip once; for the
// local player a camera animation and every enemy and other player hidden;
// at the clip's end the win or lose loop and GameResultEnd with the camera.

#include <memory>

struct GGameCameraModeInfo;

#include "world/players/states/GPlayerStateBase.h"

class GPlayerStateGameResultStart : public GPlayerStateBase {
 public:
  void OnBegin(const std::any& customData) override;
  bool CanStand() const override { return false; }
  bool CanMove() const override { return false; }

 private:
  bool m_IsVictory = false;
  std::shared_ptr<GGameCameraModeInfo> m_AnimationCameraInfo;
};
