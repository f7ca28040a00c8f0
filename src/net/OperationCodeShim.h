/*
 * Gives op codes a fixed 32-bit type and a text form for logs and error messages.
 */
#pragma once
// TEMPORARY: the few op codes the transport needs, until the protocol library's
// OperationCode lands. Replaced by its header.
#include <cstdint>
#include <string>

enum class OperationCode : int32_t {
  None = 0,
  Test = 1,
  LOGIN_AUTH = 50,
  PLAYER_LIST = 102,
  PLAYER_SELECT = 103,
  PLAYER_CREATE = 104,
  PLAYER_DELETE = 105,
  CARD_USE = 504,
  SWITCH_SERVER_READY = 6001,
  SWITCH_SERVER = 6002,
};

inline std::string ToString(OperationCode op) {
  // With no default label, a compiler can warn when a new enumerator lacks its case here.
  switch (op) {
    case OperationCode::None: return "None";
    case OperationCode::Test: return "Test";
    case OperationCode::LOGIN_AUTH: return "LOGIN_AUTH";
    case OperationCode::PLAYER_LIST: return "PLAYER_LIST";
    case OperationCode::PLAYER_SELECT: return "PLAYER_SELECT";
    case OperationCode::PLAYER_CREATE: return "PLAYER_CREATE";
    case OperationCode::PLAYER_DELETE: return "PLAYER_DELETE";
    case OperationCode::CARD_USE: return "CARD_USE";
    case OperationCode::SWITCH_SERVER_READY: return "SWITCH_SERVER_READY";
    case OperationCode::SWITCH_SERVER: return "SWITCH_SERVER";
  }
  // The fixed underlying type lets any int32_t be cast to OperationCode, so a value without an
  // enumerator ends here as its decimal number: 7 gives "7".
  return std::to_string(static_cast<int32_t>(op));
}
