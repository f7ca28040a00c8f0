#include "core/GTask_ChangePosition.h"

#include "core/GFormat.h"
#include "core/GTaskHooks.h"

engine::Routine GTask_ChangePosition::_DoTask() {
  auto& hooks = GTaskHooks::Get();
  if (engine::Transform* t = m_Target.Get(); t && hooks.tweenLocalPosition) hooks.tweenLocalPosition(t, m_Goal, m_Duration);
  co_await engine::WaitForSeconds{m_WaitTime};
}

std::string GTask_ChangePosition::DebugString() { return GFormat::Format("GTask_ChangePosition(), m_Duration={0}", m_Duration); }
