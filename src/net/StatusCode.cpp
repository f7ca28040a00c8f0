#include "net/StatusCode.h"

std::string ToString(StatusCode code) {
  switch (code) {
    case StatusCode::Connected: return "Connected";
    case StatusCode::Disconnect: return "Disconnect";
    case StatusCode::SendError: return "SendError";
    case StatusCode::Exception: return "Exception";
    case StatusCode::DisconnectByServer: return "DisconnectByServer";
    case StatusCode::DisconnectByServerUserLimit: return "DisconnectByServerUserLimit";
    case StatusCode::ExceptionOnConnect: return "ExceptionOnConnect";
    case StatusCode::TimeoutDisConnect: return "TimeoutDisConnect";
    case StatusCode::ExceptionOnReceive: return "ExceptionOnReceive";
  }
  return std::to_string(static_cast<int32_t>(code));
}

std::string ToString(KavraSocketState state) {
  switch (state) {
    case KavraSocketState::Disconnected: return "Disconnected";
    case KavraSocketState::Connecting: return "Connecting";
    case KavraSocketState::Connected: return "Connected";
    case KavraSocketState::Disconnecting: return "Disconnecting";
  }
  return std::to_string(static_cast<int32_t>(state));
}
