#pragma once
// The battle timer's component singleton; it keeps no state and does nothing yet.

#include "core/GSingletoneByComponent.h"

class GUtil_BattleTimmer : public GSingletoneByComponent<GUtil_BattleTimmer> {
 public:
  void Start() override {}
  void Update() override {}
};
