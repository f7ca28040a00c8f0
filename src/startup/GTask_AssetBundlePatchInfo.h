#pragma once
// Reads the client's saved patch list, then fetches the server's.

#include <string>

#include "core/GTask_Base.h"

class GTask_AssetBundlePatchInfo : public GTask_Base {
 public:
  engine::Routine _DoTask() override;
  std::string DebugString() override { return "GTask_AssetBundlePatchInfo()"; }
};
