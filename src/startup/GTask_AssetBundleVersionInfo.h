#pragma once
// Fetches and reads the patch server's version file.

#include <string>

#include "core/GTask_Base.h"

class GTask_AssetBundleVersionInfo : public GTask_Base {
 public:
  engine::Routine _DoTask() override;
  std::string DebugString() override { return "GTask_AssetBundleVersionInfo()"; }
  // Quits the application.
  static void ApplicationStop();
};
