#pragma once
// Emotion, with the triple (clip suffix, camera flag, loop flag): the clip
// "<AnimationName>_<suffix>", and with the flag the camera animation on the
// monster's AnimCamera socket, which ends with the state; stands when the clip
// ends or is cut off.

#include <memory>
#include <string>
#include <tuple>

#include "world/monsters/states/GMonsterStateBase.h"

struct GGameCameraModeInfo;

class GMonsterStateEmotion : public GMonsterStateBase {
 public:
  using Data = std::tuple<std::string, bool, bool>;

  void OnBegin(const std::any& customData) override;
  void OnEnd() override;

 private:
  std::string m_EmotionAnimName;
  bool m_IsUseCameraAni = false;
  std::shared_ptr<GGameCameraModeInfo> m_CameraAni;  // the camera animation this emotion started
};
