#pragma once
// The first pre-game state: shows the title panel and fetches the patch
// server's version file (nothing is fetched with local resources), then the
// title state follows.

#include "startup/GPreProcessState.h"

class GStateVersionInfo : public GPreProcessState {
 public:
  static constexpr const char* kGroupName = "GStateVersionInfo.OnBegin";

  void OnBegin() override;
  void OnTaskComplete();
  void OnNewVersion() {}
};
