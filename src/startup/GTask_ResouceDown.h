#pragma once
// Downloads or loads the resource bundles, then the stage (scene) bundles, of the server's patch list, one after another, with the patch panel's totals set.

#include <string>

#include "core/GTask_Base.h"

class GTask_ResouceDown : public GTask_Base {
 public:
  engine::Routine _DoTask() override;
  std::string DebugString() override { return "GTask_ResouceDown()"; }
};
