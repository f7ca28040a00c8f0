#pragma once
// The server-select mode: selects the displayed character again (PLAYER_SELECT)
// and reports its begin at once. It has no eModeType value and is not
// registered with the mode state machine.

#include "startup/modes/GModeGameBase.h"

class GModeServerSelect : public GModeGameBase {
 public:
  void OnBegin(const std::any& customData) override;
  void OnEnd() override;
  void Update() override {}
};
