/*
 * Runs the routines made by a list of functions, one after another.
 */
#include "core/GTask_EnumeratorFunc.h"

#include "core/GFormat.h"
#include "core/GTaskGroup.h"

engine::Routine GTask_EnumeratorFunc::_DoTask() {
  for (size_t i = 0; i < m_Funcs.size(); ++i) {
    if (!m_Funcs[i]) continue;
    // Checked before each call, since the group may go during an earlier routine.
    if (!OwnerGroup) break;
    co_await m_Funcs[i]();
  }
  co_await engine::NextFrame{};
}

std::string GTask_EnumeratorFunc::DebugString() { return GFormat::Format("GTask_EnumeratorFunc(), {0}", m_FuncName); }
