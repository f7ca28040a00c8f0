#pragma once
// What the network hands to the layers above it, and the little it asks of
// them, through entries that the subsystem keeping the state binds at start-up
// (the player its login flags and opened boxes, the tutorial its log, the stage
// the arena's opponent and the crystal shop, the start-up its modes, launcher
// and reconnection, the interface the waiting window). An entry left null does nothing and answers
// "no": the network runs without them (tests that drive it alone).
//
// Process-wide, bound once; main thread only.

#include <cstdint>
#include <vector>

#include "net/protocol/OperationCode.h"

struct GNetBindings {
  // The player's "waiting for a login" flag.
  void (*setLoginWait)(bool wait) = nullptr;
  // The login's first-login flag.
  void (*setFirstLogin)(bool first) = nullptr;
  // Records the box about to be opened from `slot`; false: nothing to open, the
  // request is not sent.
  bool (*saveOpenedBox)(int32_t slot, int32_t count) = nullptr;
  // The tutorials the login reports as done.
  void (*initTutorialLog)(const std::vector<int32_t>& log) = nullptr;
  // The arena's opponent is dropped until the answer names the next.
  void (*clearArenaTarget)() = nullptr;
  // The launcher takes the login over again; false: it did not.
  bool (*launcherLoginAgain)() = nullptr;
  // Starts the automatic reconnection.
  void (*reconnect)() = nullptr;
  // True while the game is on its login page (the wait shows the platform's
  // activity indicator there, not the window).
  bool (*isLoginMode)() = nullptr;
  // Shows and closes the window that says a request is waiting for its answer.
  void (*showPacketWait)(OperationCode sendOpCode) = nullptr;
  void (*closePacketWait)() = nullptr;
  // Opens the shop on its crystal tab (a content error's way to buy more).
  void (*openCrystalShop)() = nullptr;
};

GNetBindings& NetBindings();
