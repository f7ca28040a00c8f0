/*
 * Hands the boss and duration to the stage windows, then ends a frame later.
 */
#include "startup/GTask_StageBossName.h"

#include "stage/GStageWindows.h"

engine::Routine GTask_StageBossName::_DoTask() {
  GStageWindows::Get().ShowBossName({.bossId = m_BossId, .duration = m_Duration});
  co_await engine::NextFrame{};
}
