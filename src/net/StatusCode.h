#pragma once
// The small vocabulary of the game connection: the frame header size, the system
// operation of a frame, the socket state of the client and the status codes the
// client reports to its listener.

#include <cstdint>
#include <string>

#include "core/EnumNames.h"

// Bytes of the frame header: length (4), system operation (1), flag (1),
// sequence number (4), op code (2), return code (2).
inline constexpr int PacketHeadSize = 14;

enum class SystemOperationCode : uint8_t {
  CustomOperation = 0,  // a message
  Ping = 1,
  Pong = 2,
};

#define G_KAVRA_SOCKET_STATE_VALUES(X) \
  X(Disconnected, 0)                   \
  X(Connecting, 1)                     \
  X(Connected, 2)                      \
  X(Disconnecting, 3)
G_ENUM(KavraSocketState, int32_t, G_KAVRA_SOCKET_STATE_VALUES)

#define G_STATUS_CODE_VALUES(X)     \
  X(Connected, 0)                   \
  X(Disconnect, 1)                  \
  X(SendError, 2)                   \
  X(Exception, 3)                   \
  X(DisconnectByServer, 4)          \
  X(DisconnectByServerUserLimit, 5) \
  X(ExceptionOnConnect, 6)          \
  X(TimeoutDisConnect, 7)           \
  X(ExceptionOnReceive, 8)
G_ENUM(StatusCode, int32_t, G_STATUS_CODE_VALUES)
