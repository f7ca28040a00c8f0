/*
 * The pulse runs through ZoomIn, ShowTime, ZoomOut and None, and Update works out the offset that
 * the camera manager adds to its position. ShowTime has no time limit: End is what moves the pulse
 * on, and reaching None lets the manager drop it.
 */
#include "presentation/camera/GGameCameraEvent_Weak.h"

#include "core/GLerpVector3.h"
#include "engine/Time.h"
#include "presentation/camera/GGameCameraManager.h"

namespace {
float EaseInOut(float time, float duration) {
  return GLerpVector3::Ease(GLerpVector3::EaseType::EaseInOutQuad, time, duration);
}
}  // namespace

GGameCameraEvent_Weak::GGameCameraEvent_Weak(float zoomPercent, float durationTime)
    : m_CurrentState(State::ZoomIn), m_ZoomInTime(durationTime) {
  GGameCameraManager* mgr = GGameCameraManager::GetIfSafe();
  if (!mgr) return;
  const engine::Vector3 d = mgr->GetTargetPos() - mgr->GetCameraPos();
  // `zoomPercent` is a fraction: 0.3 with the target 10 units away gives an offset of 3 toward it,
  // and 1 would reach the target.
  m_MovePos = d.normalized() * (d.magnitude() * zoomPercent);
}

void GGameCameraEvent_Weak::Update() {
  m_CurrentTime += engine::Time::deltaTime();
  switch (m_CurrentState) {
    case State::ZoomIn:
      // A zoom-in time of zero is caught here, before it could reach the easing as a duration.
      if (m_CurrentTime >= m_ZoomInTime) {
        m_CameraPosOffset = m_MovePos;
        m_CurrentState = State::ShowTime;
        m_CurrentTime = 0;
      } else {
        m_CameraPosOffset = engine::Vector3::LerpUnclamped(engine::Vector3::zero(), m_MovePos,
                                                           EaseInOut(m_CurrentTime, m_ZoomInTime));
      }
      break;
    case State::ShowTime: m_CameraPosOffset = m_MovePos; break;
    case State::ZoomOut:
      if (m_CurrentTime >= m_ZoomOutTime) {
        m_CameraPosOffset = engine::Vector3::zero();
        m_CurrentState = State::None;
        m_CurrentTime = 0;
      } else {
        m_CameraPosOffset = engine::Vector3::LerpUnclamped(m_MovePos, engine::Vector3::zero(),
                                                           EaseInOut(m_CurrentTime, m_ZoomOutTime));
      }
      break;
    default: break;
  }
}

void GGameCameraEvent_Weak::End(float fadeTime) {
  m_CurrentState = State::ZoomOut;
  // One clock measures all phases, so it must restart with the new one.
  m_CurrentTime = 0;
  m_ZoomOutTime = fadeTime;
}
