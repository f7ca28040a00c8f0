#pragma once
// The game camera's smooth move: from the positions the camera had toward those
// of the mode that was current when the move started, eased over a time. The
// destination is read anew every frame, so the move follows a moving mode.

#include <cstdint>

#include "engine/Math.h"

class GGameCameraModeStateBase;

class GGameCameraMoveSmooth {
 public:
  enum class State : int32_t { None = 0, Move = 1, Max = 2 };

  State m_CurrentState = State::None;
  engine::Vector3 m_StartCameraPos;
  engine::Vector3 m_StartTargetPos;
  GGameCameraModeStateBase* m_CameraMode = nullptr;  // not owned: the manager's mode machine keeps it
  engine::Vector3 m_CurrentCameraPos;
  engine::Vector3 m_CurrentTargetPos;
  float m_CurrentTime = 0;
  float m_DurationTime = 0;

  void Start(const engine::Vector3& startCameraPos, const engine::Vector3& startTargetPos,
             GGameCameraModeStateBase* cameraMode, float durationTime);
  void Update();
  // At the mode's positions, finished.
  void Stop();
  // Forgets the mode without reading it (the mode machine is going away).
  void Forget();
  bool IsStart() const { return m_CurrentState == State::Move; }
  const engine::Vector3& GetCameraPos() const { return m_CurrentCameraPos; }
  const engine::Vector3& GetTargetPos() const { return m_CurrentTargetPos; }
  engine::Vector3 GetEndTargetPos() const;
};
