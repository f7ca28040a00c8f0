#include "core/GTask_AlphaChange.h"

#include "core/GFormat.h"
#include "core/GTaskHooks.h"

engine::Routine GTask_AlphaChange::_DoTask() {
  auto& hooks = GTaskHooks::Get();
  if (engine::GameObject* go = m_Target.Get(); go && hooks.tweenAlpha) {
    hooks.tweenAlpha(go, m_From, 0.0f);
    hooks.tweenAlpha(go, m_To, m_Duration);
  }
  co_await engine::WaitForSeconds{m_Duration};
}

std::string GTask_AlphaChange::DebugString() { return GFormat::Format("GTask_AlphaChange(), m_Duration={0}", m_Duration); }
