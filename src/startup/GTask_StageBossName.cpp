#include "startup/GTask_StageBossName.h"

#include "core/GSeams.h"

engine::Routine GTask_StageBossName::_DoTask() {
  GSeams::Windows().ShowWindow(kWindow, {m_BossId, m_Duration});
  co_await engine::NextFrame{};
}
