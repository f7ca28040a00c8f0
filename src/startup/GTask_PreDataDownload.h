#pragma once
// Patches the master-data bundles of the server's patch list, in its order, one after another, then opens the master-data database out of them;
// while it does not open, the patch-error dialog offers to quit or to try again.

#include <string>

#include "core/GTask_Base.h"

class GTask_PreDataDownload : public GTask_Base {
 public:
  engine::Routine _DoTask() override;
  std::string DebugString() override { return "GTask_PreDataDownload()"; }
};
