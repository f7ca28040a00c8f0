/*
 * Starts two alpha tweens on the target, then waits out the duration.
 */
#include "core/GTask_AlphaChange.h"

#include "core/GFormat.h"
#include "engine/widgets/TweenAlpha.h"

engine::Routine GTask_AlphaChange::_DoTask() {
  if (engine::GameObject* go = m_Target.Get()) {
    engine::TweenAlpha::Begin(go, 0.0f, m_From);
    engine::TweenAlpha::Begin(go, m_Duration, m_To);
  }
  // Waits even when the target is gone, so the group's timing holds.
  co_await engine::WaitForSeconds{m_Duration};
}

std::string GTask_AlphaChange::DebugString() { return GFormat::Format("GTask_AlphaChange(), m_Duration={0}", m_Duration); }
