#pragma once
// Back to the launcher scene after a logout: the scene settings are cleared and
// "LauncherGame" replaces every loaded scene (its new launcher checks the
// network again; the one-time initialisation does not run again).

#include <string>

#include "core/GTask_Base.h"

class GTask_LauncherLoadingField : public GTask_Base {
 public:
  engine::Routine _DoTask() override;
  std::string DebugString() override { return "GTask_LauncherLoadingField()"; }
};
