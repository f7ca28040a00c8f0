#pragma once
// Where the client's requests go when they do not go to the socket: a
// simulated server that answers in the game server's place (the tutorial's,
// which binds itself at start-up). While the detour is on, a request goes to it
// whole instead of to the socket, and the connection does not track it among
// the requests in flight. Unbound, requests go to the socket.

#include <string>
#include <string_view>

#include "net/protocol/OperationCode.h"

class GFrameDetour {
 public:
  struct Route {
    // True while requests go to the detour.
    bool (*isOn)() = nullptr;
    // Hands the request to the detour.
    void (*send)(OperationCode opCode, std::string json) = nullptr;
  };
  // Process-wide; bound once at start-up.
  static void Bind(Route route);
  static bool IsOn();
  // Sends the request to the detour when it is on; false (nothing sent) when it
  // is off.
  static bool TrySend(OperationCode opCode, std::string_view json);

 private:
  static Route& Current();
};
