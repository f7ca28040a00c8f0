/*
 * Starts a local move, then holds the group for a separately given time.
 */
#include "core/GTask_ChangePosition.h"

#include "core/GFormat.h"
#include "engine/tween/Tweens.h"

engine::Routine GTask_ChangePosition::_DoTask() {
  if (engine::Transform* t = m_Target.Get()) engine::Tweens::LocalMove(t, m_Goal, m_Duration);
  // With m_Duration 2 and m_WaitTime 0.5 the task ends after 0.5 s.
  co_await engine::WaitForSeconds{m_WaitTime};
}

std::string GTask_ChangePosition::DebugString() { return GFormat::Format("GTask_ChangePosition(), m_Duration={0}", m_Duration); }
