#include "core/GTask_Enumerator.h"

#include "core/GTaskGroup.h"

engine::Routine GTask_Enumerator::_DoTask() {
  // Runs as part of the group's routine while the group lives.
  if (OwnerGroup && m_Routine.Valid()) {
    co_await std::move(m_Routine);
  }
}

std::string GTask_Enumerator::DebugString() { return m_Name; }
