#include "core/GTask_AlphaChange.h"

#include "core/GFormat.h"
#include "core/GSeams.h"

engine::Routine GTask_AlphaChange::_DoTask() {
  if (engine::GameObject* go = m_Target.Get()) {
    GSeams::Tweens().TweenAlpha(go, m_From, 0.0f);
    GSeams::Tweens().TweenAlpha(go, m_To, m_Duration);
  }
  co_await engine::WaitForSeconds{m_Duration};
}

std::string GTask_AlphaChange::DebugString() { return GFormat::Format("GTask_AlphaChange(), m_Duration={0}", m_Duration); }
