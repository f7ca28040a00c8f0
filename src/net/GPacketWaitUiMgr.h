#pragma once
// The wait indicator: from the moment a request whose replies are declared is
// sent until one of those replies arrives, a modal top-most window with a turning
// circle and the request's op-code name is shown (or, during the login mode, the
// device's native busy indicator).
//
// State: idle (GetSendOpCode() == None) or waiting for one request. Show enters
// waiting, replacing an awaited request; Hide with an awaited reply returns to
// idle and removes the window or the native indicator; Hide with a status
// forgets the wait and leaves the window on screen until a later request's reply
// closes it. Main thread only.
//
// The window and the game mode belong to later subsystems: they are reached
// through the seam ledger (core/GSeams.h). Unbound, the mode is not Login and
// the window is kept only as the state IsWindowShown/GetWindowLabel report.

#include <string>
#include <vector>

#include "core/GSingletoneByClass.h"
#include "net/protocol/OperationCode.h"
#include "net/StatusCode.h"

class GPacketWaitUiMgr : public GSingletoneByClass<GPacketWaitUiMgr> {
 public:
  // The window class of the wait window, shown with the op code as its parameter.
  static constexpr const char* kWindowName = "GPacketWaitWindow";

  void Show(OperationCode sendOpCode, const std::vector<OperationCode>& recvOpCodes);
  void Hide(OperationCode recvOpCode);
  void Hide(StatusCode statusCode);
  OperationCode GetSendOpCode() const { return m_SendOpCode; }
  bool IsWaiting() const { return m_HasRecvOpCodes; }
  const std::vector<OperationCode>& GetRecvOpCodes() const { return m_RecvOpCodes; }

  // What the wait window shows: on screen or not, and its label.
  bool IsWindowShown() const { return m_WindowShown; }
  const std::string& GetWindowLabel() const { return m_WindowLabel; }

 private:
  friend class GSingletoneByClass<GPacketWaitUiMgr>;
  GPacketWaitUiMgr() = default;
  static bool IsLoginMode();

  std::vector<OperationCode> m_RecvOpCodes;
  bool m_HasRecvOpCodes = false;  // the list is set (it is "none" otherwise)
  OperationCode m_SendOpCode = OperationCode::None;
  bool m_WindowShown = false;
  std::string m_WindowLabel;
};
