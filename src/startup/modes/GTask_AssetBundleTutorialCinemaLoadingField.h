#pragma once
// Loads, additively and in list order, the cinema scenes that the tutorial
// step graph collected, each once (as the phase graph's cinema loader does).

#include <string>

#include "core/GTask_Base.h"

class GTask_AssetBundleTutorialCinemaLoadingField : public GTask_Base {
 public:
  engine::Routine _DoTask() override;
  std::string DebugString() override { return "GTask_CinemaLoadingField()"; }
};
