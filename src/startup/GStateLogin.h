#pragma once
// The last pre-game state: shows the login panel. Signing in is driven from
// that panel by the publisher SDK's commands and the web login.

#include "startup/GPreProcessState.h"

class GStateLogin : public GPreProcessState {
 public:
  static constexpr const char* kGroupName = "GStateLogin.OnBegin";

  void OnBegin() override;
  void OnTaskComplete() {}
};
