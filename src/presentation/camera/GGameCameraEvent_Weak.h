#pragma once
// A zoom pulse: the camera moves part of the way toward its target (eased over
// the zoom-in time), holds there until ended, and eases back over the fade
// time. The full offset is fixed when the pulse is made.

#include <cstdint>

#include "presentation/camera/GIGameCameraEvent.h"

class GGameCameraEvent_Weak : public GIGameCameraEvent {
 public:
  enum class State : int32_t { None = 0, ZoomIn = 1, ShowTime = 2, ZoomOut = 3, Max = 4 };

  GGameCameraEvent_Weak(float zoomPercent, float durationTime);
  void Update() override;
  void End(float fadeTime);
  engine::Vector3 GetCameraOffsetPos() override { return m_CameraPosOffset; }
  bool IsFinish() override { return m_CurrentState == State::None; }

  State m_CurrentState = State::None;
  float m_CurrentTime = 0;
  float m_ZoomInTime = 0;
  float m_ZoomOutTime = 0;
  engine::Vector3 m_CameraPosOffset;
  engine::Vector3 m_MovePos;
};
