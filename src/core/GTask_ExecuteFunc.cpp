/*
 * Spreads callbacks over frames: three of them take four frame waits.
 */
#include "core/GTask_ExecuteFunc.h"

#include "core/GFormat.h"

engine::Routine GTask_ExecuteFunc::_DoTask() {
  for (size_t i = 0; i < m_Funcs.size(); ++i) {
    // Calling an empty std::function would throw.
    if (m_Funcs[i]) m_Funcs[i]();
    co_await engine::NextFrame{};
  }
  co_await engine::NextFrame{};
}

std::string GTask_ExecuteFunc::DebugString() { return GFormat::Format("GTask_ExecuteFunc(), count={0}", static_cast<int>(m_Funcs.size())); }
