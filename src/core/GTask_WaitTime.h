#pragma once
// Waits a duration of scaled game time.

#include <string>

#include "core/GTask_Base.h"

class GTask_WaitTime : public GTask_Base {
 public:
  explicit GTask_WaitTime(float duration) : m_Duration(duration) {}

  engine::Routine _DoTask() override;
  std::string DebugString() override;

 private:
  float m_Duration;
};
