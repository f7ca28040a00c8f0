#include "startup/GTask_StageBossName.h"

#include "core/GSeams.h"

engine::Routine GTask_StageBossName::_DoTask() {
  GSeams::StageWindows().ShowStageBossName(m_BossId, m_Duration);
  co_await engine::NextFrame{};
}
