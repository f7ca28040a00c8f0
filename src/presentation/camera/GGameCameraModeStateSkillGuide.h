#pragma once
// While the player aims a card: the look-at info moves from a start to an end
// info over a time (eased), then holds.

#include <cstdint>

#include "presentation/camera/GGameCameraModeStateBase.h"

class GGameCameraModeStateSkillGuide : public GGameCameraModeStateBase {
 public:
  enum class State : int32_t { None = 0, Start = 1, Loop = 2, Max = 3 };

  float m_FadeTime = 0;
  float m_CurrentTime = 0;
  engine::Vector3 m_StartPos;
  engine::Vector3 m_EndPos;
  State m_State = State::None;
  engine::Vector3 m_CameraPosOffset;  // the info shown

  void OnBegin(const std::any& customData) override;
  void OnEnd() override;
  void Update() override;
  void SetInfo(const engine::Vector3& start, const engine::Vector3& end, float fadeTime);
  engine::Vector3 GetCameraPos() override;
};
