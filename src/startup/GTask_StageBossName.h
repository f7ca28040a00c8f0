#pragma once
// Shows a boss's name for a duration as a step of a task group (the boss
// cut-scene steps); the task does not wait for the duration.

#include <cstdint>
#include <string>

#include "core/GTask_Base.h"

class GTask_StageBossName : public GTask_Base {
 public:
  GTask_StageBossName(int32_t bossId, float duration) : m_BossId(bossId), m_Duration(duration) {}

  engine::Routine _DoTask() override;
  std::string DebugString() override { return "GTask_StageBossName"; }

  int32_t m_BossId = 0;
  float m_Duration = 0;
};
