#pragma once
// The small vocabulary of the game connection: the frame header size, the system
// operation of a frame, the socket state of the client and the status codes the
// client reports to its listener.

#include <cstdint>
#include <string>

// Bytes of the frame header: length (4), system operation (1), flag (1),
// sequence number (4), op code (2), return code (2).
inline constexpr int PacketHeadSize = 14;

enum class SystemOperationCode : uint8_t {
  CustomOperation = 0,  // a message
  Ping = 1,
  Pong = 2,
};

enum class KavraSocketState : int32_t {
  Disconnected = 0,
  Connecting = 1,
  Connected = 2,
  Disconnecting = 3,
};

enum class StatusCode : int32_t {
  Connected = 0,
  Disconnect = 1,
  SendError = 2,
  Exception = 3,
  DisconnectByServer = 4,
  DisconnectByServerUserLimit = 5,
  ExceptionOnConnect = 6,
  TimeoutDisConnect = 7,
  ExceptionOnReceive = 8,
};

// The enumerator's name; an unnamed value as its number.
std::string ToString(StatusCode code);
std::string ToString(KavraSocketState state);
