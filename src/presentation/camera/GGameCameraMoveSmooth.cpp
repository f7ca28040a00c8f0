/*
 * Blends stored start positions toward a mode's live positions and keeps the result for the
 * getters. Start arms the move, Update advances it by frame time, and Stop or Forget ends it. The
 * mode is only borrowed, so it must stay alive for as long as Update or Stop may read it.
 */
#include "presentation/camera/GGameCameraMoveSmooth.h"

#include "core/GLerpVector3.h"
#include "engine/Time.h"
#include "presentation/camera/GGameCameraManager.h"
#include "presentation/camera/GGameCameraModeStateBase.h"

void GGameCameraMoveSmooth::Start(const engine::Vector3& startCameraPos, const engine::Vector3& startTargetPos,
                                  GGameCameraModeStateBase* cameraMode, float durationTime) {
  // The current positions are set too, so the getters are valid before the first Update.
  m_StartCameraPos = m_CurrentCameraPos = startCameraPos;
  m_StartTargetPos = m_CurrentTargetPos = startTargetPos;
  m_CameraMode = cameraMode;
  m_DurationTime = durationTime;
  m_CurrentTime = 0;
  m_CurrentState = State::Move;
}

void GGameCameraMoveSmooth::Update() {
  if (m_CurrentState != State::Move) return;
  m_CurrentTime += engine::Time::deltaTime();
  // Ending here also keeps a duration of zero away from the easing.
  if (m_CurrentTime >= m_DurationTime || !m_CameraMode) {
    Stop();
    return;
  }
  const float k = GLerpVector3::Ease(GLerpVector3::EaseType::EaseInOutQuad, m_CurrentTime, m_DurationTime);
  m_CurrentCameraPos = engine::Vector3::LerpUnclamped(m_StartCameraPos, m_CameraMode->GetCameraPos(), k);
  m_CurrentTargetPos = engine::Vector3::LerpUnclamped(m_StartTargetPos, m_CameraMode->GetTargetPos(), k);
}

// Lands on the mode's exact positions instead of the last eased step; with no mode, the current
// positions stay.
void GGameCameraMoveSmooth::Stop() {
  if (m_CameraMode) {
    m_CurrentCameraPos = m_CameraMode->GetCameraPos();
    m_CurrentTargetPos = m_CameraMode->GetTargetPos();
  }
  m_CurrentState = State::None;
}

void GGameCameraMoveSmooth::Forget() {
  m_CameraMode = nullptr;
  m_CurrentState = State::None;
}

// Asks the manager rather than m_CameraMode, so it still answers after Forget.
engine::Vector3 GGameCameraMoveSmooth::GetEndTargetPos() const {
  return GGameCameraManager::IsSafe() ? GGameCameraManager::Get()->GetTargetPos() : engine::Vector3::zero();
}
