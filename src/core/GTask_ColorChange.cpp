#include "core/GTask_ColorChange.h"

#include "core/GFormat.h"
#include "core/GSeams.h"

engine::Routine GTask_ColorChange::_DoTask() {
  if (engine::GameObject* go = m_Target.Get()) {
    GSeams::Tweens().TweenColor(go, m_From, 0.0f);
    GSeams::Tweens().TweenColor(go, m_To, m_Duration);
  }
  co_await engine::WaitForSeconds{m_Duration};
}

std::string GTask_ColorChange::DebugString() { return GFormat::Format("GTask_ColorChange(), m_Duration={0}", m_Duration); }
