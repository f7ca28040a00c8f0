#pragma once
// How the network layer reaches the battle tutorial's simulated server. While it
// is on, requests go to it instead of the socket and its replies enter the
// network engine's receive path directly. The tutorial binds these at start-up;
// unbound, the simulated server counts as off. Main thread only.

#include <functional>
#include <string>

#include "net/protocol/OperationCode.h"

struct GVirtualServerLink {
  // True while an instance exists, is not being destroyed and is enabled.
  static inline std::function<bool()> IsOn;
  // Queues a request (op code and JSON text, empty for a request without
  // record) for the simulated server.
  static inline std::function<void(OperationCode, const std::string&)> ClientToServer;

  static bool IsServerOn() { return IsOn && IsOn(); }
  static void Reset() {
    IsOn = nullptr;
    ClientToServer = nullptr;
  }
};
