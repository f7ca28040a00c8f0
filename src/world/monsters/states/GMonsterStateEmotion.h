#pragma once
// Emotion, with the triple (clip suffix, camera flag, loop flag): the clip
// "<AnimationName>_<suffix>", and with the flag the camera animation on the
// monster's AnimCamera socket; stands when the clip ends or is cut off.

#include <string>
#include <tuple>

#include "world/monsters/states/GMonsterStateBase.h"

class GMonsterStateEmotion : public GMonsterStateBase {
 public:
  using Data = std::tuple<std::string, bool, bool>;

  void OnBegin(const std::any& customData) override;

 private:
  std::string m_EmotionAnimName;
  bool m_IsUseCameraAni = false;
};
