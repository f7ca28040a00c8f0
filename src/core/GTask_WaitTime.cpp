/*
 * Holds the group for a given time, as a pause between tasks.
 */
#include "core/GTask_WaitTime.h"

#include "core/GFormat.h"

engine::Routine GTask_WaitTime::_DoTask() {
  co_await engine::WaitForSeconds{m_Duration};
}

std::string GTask_WaitTime::DebugString() { return GFormat::Format("GTask_WaitTime(), m_Duration={0}", m_Duration); }
