#pragma once
// Fetches and reads the bundle manifest "PATCH".

#include <string>

#include "core/GTask_Base.h"

class GTask_AssetBundleInit : public GTask_Base {
 public:
  engine::Routine _DoTask() override;
  std::string DebugString() override { return "GTask_AssetBundleInit()"; }
};
