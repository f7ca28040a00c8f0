#pragma once
// Loads, additively and in list order, the cinema scenes that the stage's phase
// graph collected; a name listed twice is loaded once. Each lives in the bundle
// lower-case(name + ".map") and is recorded once loaded.

#include <string>
#include <vector>

#include "core/GTask_Base.h"

class GTask_AssetBundleCinemaLoadingField : public GTask_Base {
 public:
  engine::Routine _DoTask() override;
  std::string DebugString() override { return "GTask_CinemaLoadingField()"; }

  // Loads every name of the list once, in order, then waits one frame.
  static engine::Routine LoadCinemaList(std::vector<std::string> sceneNames);
};
