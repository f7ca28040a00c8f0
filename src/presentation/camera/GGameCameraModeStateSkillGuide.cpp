/*
 * Blends an info of two angles and a distance from a start to an end value and turns it into a
 * camera position around the base target. SetInfo arms the blend and Update advances it.
 * GetCameraPos converts the current info on each call, so the camera follows a moving target even
 * while the info holds.
 */
#include "presentation/camera/GGameCameraModeStateSkillGuide.h"

#include "core/GLerpVector3.h"
#include "engine/Time.h"
#include "presentation/camera/GCameraUtil.h"
#include "presentation/camera/GGameCameraModeInfo.h"

void GGameCameraModeStateSkillGuide::OnBegin(const std::any& customData) {
  if (const auto* data = std::any_cast<GGameCameraSkillGuideData>(&customData))
    SetInfo(data->m_Start, data->m_End, data->m_Duration);
  GGameCameraModeStateBase::OnBegin(customData);
}

void GGameCameraModeStateSkillGuide::SetInfo(const engine::Vector3& start, const engine::Vector3& end, float fadeTime) {
  m_State = State::Start;
  m_FadeTime = fadeTime;
  m_CurrentTime = 0;
  m_StartPos = start;
  m_EndPos = end;
  m_CameraPosOffset = start;  // what the first frame shows before its step
}

void GGameCameraModeStateSkillGuide::OnEnd() {
  m_State = State::None;
  m_CurrentTime = 0;
  GGameCameraModeStateBase::OnEnd();
}

void GGameCameraModeStateSkillGuide::Update() {
  m_CurrentTime += engine::Time::deltaTime();
  if (m_State != State::Start) return;
  // Tested before easing, so a duration of zero goes straight to the end info on the first step
  // and is never used as a divisor.
  if (m_CurrentTime >= m_FadeTime) {
    m_State = State::Loop;
    m_CameraPosOffset = m_EndPos;
    return;
  }
  const float k = GLerpVector3::Ease(GLerpVector3::EaseType::EaseInOutQuad, m_CurrentTime, m_FadeTime);
  // The components blend as plain numbers, not as wrapped angles: from 350 to 10, a k of 0.5 gives
  // 180.
  m_CameraPosOffset = engine::Vector3::LerpUnclamped(m_StartPos, m_EndPos, k);
}

engine::Vector3 GGameCameraModeStateSkillGuide::GetCameraPos() {
  return GGameCameraModeStateBase::GetTargetPos() + GCameraUtil::AngleToOffset(m_CameraPosOffset);
}
