#include "core/GTask_ColorChange.h"

#include "core/GFormat.h"
#include "core/GTaskHooks.h"

engine::Routine GTask_ColorChange::_DoTask() {
  auto& hooks = GTaskHooks::Get();
  if (engine::GameObject* go = m_Target.Get(); go && hooks.tweenColor) {
    hooks.tweenColor(go, m_From, 0.0f);
    hooks.tweenColor(go, m_To, m_Duration);
  }
  co_await engine::WaitForSeconds{m_Duration};
}

std::string GTask_ColorChange::DebugString() { return GFormat::Format("GTask_ColorChange(), m_Duration={0}", m_Duration); }
