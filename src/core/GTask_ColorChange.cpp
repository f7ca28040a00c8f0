/*
 * Starts two colour tweens on the target, then waits out the duration.
 */
#include "core/GTask_ColorChange.h"

#include "core/GFormat.h"
#include "engine/widgets/TweenColor.h"

engine::Routine GTask_ColorChange::_DoTask() {
  if (engine::GameObject* go = m_Target.Get()) {
    engine::TweenColor::Begin(go, 0.0f, m_From);
    engine::TweenColor::Begin(go, m_Duration, m_To);
  }
  // Waits even when the target is gone, so the group's timing holds.
  co_await engine::WaitForSeconds{m_Duration};
}

std::string GTask_ColorChange::DebugString() { return GFormat::Format("GTask_ColorChange(), m_Duration={0}", m_Duration); }
