#pragma once
// The wait indicator: from the moment a request whose replies are declared is
// sent until one of those replies arrives, a modal top-most window with a turning
// circle and the request's op-code name is shown (or, during the login mode, the
// device's native busy indicator).
//
// State: idle (GetSendOpCode() == None) or waiting for one request. Show enters
// waiting, replacing an awaited request; Hide with an awaited reply returns to
// idle and removes the window or the native indicator. Hide with a status (a
// disconnect, a time-out, any change of the connection) forgets the wait and
// removes the indicator too: no reply will close it any more, and a modal
// window left on screen would block every touch for good. Main thread only.
//
// An answer that never comes must not keep the modal window for good: after
// TimeOutSeconds of unscaled time without one of the awaited replies, Tick
// (the network engine's, each frame) forgets the wait and removes the
// indicator, with a warning; a reply that comes later is handled as any
// other message.
//
// How the last wait ended stays readable until the next Show (GetLastEnd):
// the request, the reply that ended it and its return code, or its time-out.
//
// The window is GPacketWaitWindow of the window manager, shown and closed
// through GUIMgr while the manager exists; without one (a run without
// windows) only the state IsWindowShown/GetWindowLabel report is kept.

#include <string>
#include <vector>

#include "core/GSingletoneByClass.h"
#include "net/protocol/OperationCode.h"
#include "net/StatusCode.h"

class GPacketWaitUiMgr : public GSingletoneByClass<GPacketWaitUiMgr> {
 public:
  // How a wait ended: the request, and the reply that ended it with its return
  // code (None when its time-out or a change of the connection ended it).
  struct WaitEnd {
    OperationCode sendOpCode = OperationCode::None;
    OperationCode recvOpCode = OperationCode::None;
    int32_t returnCode = 0;
    bool timedOut = false;
  };

  void Show(OperationCode sendOpCode, const std::vector<OperationCode>& recvOpCodes);
  void Hide(OperationCode recvOpCode, int32_t returnCode = 0);
  void Hide(StatusCode statusCode);
  // Ends a wait older than TimeOutSeconds; true when it did.
  bool Tick();
  static inline float TimeOutSeconds = 30.0f;
  OperationCode GetSendOpCode() const { return m_SendOpCode; }
  bool IsWaiting() const { return m_HasRecvOpCodes; }
  // The last wait that ended (a default record while none has, and while the
  // next one runs).
  const WaitEnd& GetLastEnd() const { return m_LastEnd; }
  const std::vector<OperationCode>& GetRecvOpCodes() const { return m_RecvOpCodes; }

  // What the wait window shows: on screen or not, and its label.
  bool IsWindowShown() const { return m_WindowShown; }
  const std::string& GetWindowLabel() const { return m_WindowLabel; }

 private:
  friend class GSingletoneByClass<GPacketWaitUiMgr>;
  GPacketWaitUiMgr() = default;
  static bool IsLoginMode();
  // Removes the window or the native indicator, whichever is up.
  void HideIndicator();

  std::vector<OperationCode> m_RecvOpCodes;
  bool m_HasRecvOpCodes = false;  // the list is set (it is "none" otherwise)
  OperationCode m_SendOpCode = OperationCode::None;
  bool m_WindowShown = false;
  bool m_NativeShown = false;
  std::string m_WindowLabel;
  float m_ShownAt = 0;  // unscaled time of the Show
  WaitEnd m_LastEnd;
};
