#pragma once
// Waits 2 s of scaled game time.

#include <string>

#include "core/GTask_Base.h"

class GTask_Waiting : public GTask_Base {
 public:
  GTask_Waiting() = default;

  engine::Routine _DoTask() override;
  std::string DebugString() override;

};
