#pragma once
// The Login mode: everything before the game world. Its custom data is the
// logout flag (a bool): false at the application's start, where it shows the
// brand intros and then starts the pre-game chain (version check, title, patch,
// login panel); true when the game world is left, where it reloads the launcher
// scene, tears the world and the connection down and shows the login panel
// again. The pre-game chain goes on under this mode after its begin reported.

#include "startup/modes/GModeBase.h"

class GModeLogin : public GModeBase {
 public:
  static constexpr const char* kGroupName = "GModeLogin.OnBegin";

  void OnBegin(const std::any& customData) override;
  void OnEnd() override;
  void Update() override {}

  void OnTaskGameStart();
  void OnTaskLogout();

  // The logout flag of a change's custom data (false when it holds no bool).
  static bool IsLogout(const std::any& customData);
};
