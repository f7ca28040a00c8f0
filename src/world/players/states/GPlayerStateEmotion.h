#pragma once
// Emotion, with the triple (clip name after the job tag, camera flag, loop
// flag): the clip, and with the flag a camera animation on the player's
// AnimCamera socket; stands when the clip ends or is cut off. Data of another
// kind is logged and the player stands.

#include <memory>
#include <string>
#include <tuple>

struct GGameCameraModeInfo;

#include "world/players/states/GPlayerStateBase.h"

class GPlayerStateEmotion : public GPlayerStateBase {
 public:
  using Data = std::tuple<std::string, bool, bool>;

  void OnBegin(const std::any& customData) override;
  void OnEnd() override;

 private:
  void EndCamera();

  std::string m_EmotionAnimName;
  bool m_IsUseCameraAni = false;
  std::shared_ptr<GGameCameraModeInfo> m_AnimationCameraInfo;
};
