#pragma once
// IdleUI: the interface idle loop with the looping effects drawn in the
// interface look (no fog, "_ForUI" 1), undone when the state ends.

#include "world/avatar/booster/GBoosterStateBase.h"

class GBoosterStateIdleUI : public GBoosterStateBase {
 public:
  void OnBegin(const std::any& customData) override;
  void OnEnd() override;

 private:
  void SetInterfaceLook(bool isForUI);
};
