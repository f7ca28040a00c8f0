/*
 * Switches an object on or off, then lets a frame pass before the group goes on.
 */
#include "core/GTask_ObjectActive.h"

#include "core/GFormat.h"

engine::Routine GTask_ObjectActive::_DoTask() {
  if (engine::GameObject* go = m_Target.Get()) go->SetActive(m_Active);
  co_await engine::NextFrame{};
}

std::string GTask_ObjectActive::DebugString() { return GFormat::Format("GTask_ObjectActive(), m_Active={0}", m_Active); }
