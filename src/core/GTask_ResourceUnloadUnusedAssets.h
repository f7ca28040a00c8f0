#pragma once
// Asks the engine to unload the assets nothing references (without waiting
// for it); waits one frame.

#include <string>

#include "core/GTask_Base.h"

class GTask_ResourceUnloadUnusedAssets : public GTask_Base {
 public:
  GTask_ResourceUnloadUnusedAssets() = default;

  engine::Routine _DoTask() override;
  std::string DebugString() override;

};
