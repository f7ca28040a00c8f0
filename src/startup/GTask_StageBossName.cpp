#include "startup/GTask_StageBossName.h"

#include "startup/GStartupWindows.h"

engine::Routine GTask_StageBossName::_DoTask() {
  GStartupWindows::Get().ShowBossName({.bossId = m_BossId, .duration = m_Duration});
  co_await engine::NextFrame{};
}
