#pragma once
// Pre-loads the tables needed before login: every enumeration table and the player and error-message tables.

#include <string>

#include "core/GTask_Base.h"

class GTask_DatabaseLoader : public GTask_Base {
 public:
  engine::Routine _DoTask() override;
  std::string DebugString() override { return "GTask_DatabaseLoader()"; }
  // Reports that share of this task to its group's progress.
  void OnProgressStep(float percent);
};
