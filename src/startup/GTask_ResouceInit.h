#pragma once
// Loads the resource bundles of the server's patch list, one after another (nothing changed: no totals).

#include <string>

#include "core/GTask_Base.h"

class GTask_ResouceInit : public GTask_Base {
 public:
  engine::Routine _DoTask() override;
  std::string DebugString() override { return "GTask_ResouceInit()"; }
};
