/*
 * Produces a camera offset that jumps between corners at a fixed interval while its size shrinks
 * with elapsed time. The constructor picks a style from the non-zero strengths; Update recomputes
 * the offset at each jump, taking the signs from NextDirection, and GetPos returns the held value
 * in between. The None style doubles as the finished mark, so a shake without any strength is
 * finished from the start.
 */
#include "presentation/camera/GShake.h"

#include "core/GLog.h"
#include "engine/Time.h"
#include "presentation/camera/GGameCameraManager.h"

GShake::GShake(float duration, const engine::Vector3& strength, int vibrato, float /*randomness*/)
    : m_DurationTime(duration), m_Strength(strength) {
  // Time between jumps: 0.5 s with a vibrato of 10 gives 0.05 s. Zero would divide by zero, so the
  // whole duration is used instead.
  m_VibratoTime = vibrato != 0 ? duration / static_cast<float>(vibrato) : duration;
  if (strength.x != 0 && strength.y != 0)
    m_MoveStyle = eStyle::Zigzag;
  else if (strength.x != 0)
    m_MoveStyle = eStyle::Horizontal;
  else if (strength.y != 0)
    m_MoveStyle = eStyle::Vertical;
  else if (strength.z != 0)
    m_MoveStyle = eStyle::ZoomOnly;
  else
    m_MoveStyle = eStyle::None;
}

void GShake::Update() {
  const float dt = engine::Time::deltaTime();
  m_CurrentTime += dt;
  if (m_CurrentTime >= m_DurationTime) {
    m_MoveStyle = eStyle::None;
    m_ShakePos = engine::Vector3::zero();
    return;
  }
  m_VibratoElapsedTime += dt;
  if (m_VibratoElapsedTime < m_VibratoTime) return;
  // Restarted from zero, so a long frame makes one jump and not several.
  m_VibratoElapsedTime = 0;
  // At 0.1 s of a 0.5 s shake k is 0.8, so a strength of 2 moves the camera by 1.6.
  const float k = engine::Mathf::Clamp01(1.0f - m_CurrentTime / m_DurationTime);
  m_ShakePos = {k * m_Strength.x, k * m_Strength.y, 0};
  NextDirection();
  if (m_ArrayDirection[0]) m_ShakePos.x = -m_ShakePos.x;
  if (m_ArrayDirection[1]) m_ShakePos.y = -m_ShakePos.y;
  if (m_Strength.z > 0) {
    GGameCameraManager* mgr = GGameCameraManager::GetIfSafe();
    if (mgr) {
      // The zoom part runs along the current line from camera to target, so it is worked out again
      // at each jump. Without a manager only the x and y parts remain.
      const engine::Vector3 z = (mgr->GetTargetPos() - mgr->GetCameraPos()).normalized() * (k * m_Strength.z);
      m_ShakePos = m_ArrayDirection[2] ? m_ShakePos - z : m_ShakePos + z;
    }
  }
}

// The z flag flips on every call whatever the style, which is why ZoomOnly needs no step of its
// own. The other styles flip just the axes they use, and Zigzag visits all four sign pairs before
// repeating.
void GShake::NextDirection() {
  m_ArrayDirection[2] = !m_ArrayDirection[2];
  switch (m_MoveStyle) {
    case eStyle::Horizontal: m_ArrayDirection[0] = !m_ArrayDirection[0]; break;
    case eStyle::Vertical: m_ArrayDirection[1] = !m_ArrayDirection[1]; break;
    case eStyle::Zigzag: {
      // (false, false) -> (true, true) -> (false, true) -> (true, false) -> (false, false)
      bool& x = m_ArrayDirection[0];
      bool& y = m_ArrayDirection[1];
      if (!x && !y) {
        x = y = true;
      } else if (x && y) {
        x = false;
      } else if (!x && y) {
        x = true;
        y = false;
      } else {
        x = false;
      }
      break;
    }
    case eStyle::ZoomOnly:
    case eStyle::None: break;
    default: GLog::LogWarning("GetNextDirection Move Style error. {0}", static_cast<int32_t>(m_MoveStyle)); break;
  }
}
