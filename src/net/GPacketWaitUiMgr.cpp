/*
 * Shows an indicator while a request waits for its answer and records how the wait ended. Show
 * stores the request and the answers it awaits; Hide or a time-out in Tick ends the wait. Each of
 * them fills m_LastEnd before resetting m_SendOpCode, since the record is built from it.
 */
#include "net/GPacketWaitUiMgr.h"

#include <algorithm>

#include "core/GLog.h"
#include "engine/Handheld.h"
#include "engine/Time.h"
#include "net/GNetBindings.h"

bool GPacketWaitUiMgr::IsLoginMode() {
  return NetBindings().isLoginMode && NetBindings().isLoginMode();
}

// A Show during a running wait only warns, then replaces the awaited answers and restarts the
// time-out.
void GPacketWaitUiMgr::Show(OperationCode sendOpCode, const std::vector<OperationCode>& recvOpCodes) {
  if (m_SendOpCode != OperationCode::None)
    GLog::LogWarning("show already waitpacketui.! Old OpCode[{0}] NewOpCode:[{1}]", m_SendOpCode, sendOpCode);
  if (IsLoginMode()) {
    engine::Handheld::StartActivityIndicator();
    m_NativeShown = true;
  } else {
    m_WindowShown = true;
    m_WindowLabel = ToString(sendOpCode);
    if (NetBindings().showPacketWait) NetBindings().showPacketWait(sendOpCode);
  }
  m_RecvOpCodes = recvOpCodes;
  m_HasRecvOpCodes = true;
  m_SendOpCode = sendOpCode;
  m_LastEnd = {};
  m_ShownAt = engine::Time::unscaledTime();
}

// Unscaled time keeps the time-out independent of the game's time scale. True is returned only by
// the call that ends the wait.
bool GPacketWaitUiMgr::Tick() {
  if (!m_HasRecvOpCodes || engine::Time::unscaledTime() - m_ShownAt < TimeOutSeconds) return false;
  GLog::LogWarning("WaitProtocol time-out: no answer to {0} within {1} s", m_SendOpCode, TimeOutSeconds);
  m_LastEnd = {m_SendOpCode, OperationCode::None, 0, true};
  HideIndicator();
  m_RecvOpCodes.clear();
  m_HasRecvOpCodes = false;
  m_SendOpCode = OperationCode::None;
  return true;
}

// The flags remember which indicator was shown, so the right one closes even if the login mode has
// changed since.
void GPacketWaitUiMgr::HideIndicator() {
  if (m_NativeShown) {
    engine::Handheld::StopActivityIndicator();
    m_NativeShown = false;
  }
  if (m_WindowShown) {
    m_WindowShown = false;
    if (NetBindings().closePacketWait) NetBindings().closePacketWait();
  }
}

void GPacketWaitUiMgr::Hide(OperationCode recvOpCode, int32_t returnCode) {
  if (!m_HasRecvOpCodes) {
    GLog::LogWarning("Hide m_RecvOpCodes is null!!. {0}", recvOpCode);
    return;
  }
  // An answer that was not awaited is logged but still ends the wait.
  if (std::find(m_RecvOpCodes.begin(), m_RecvOpCodes.end(), recvOpCode) == m_RecvOpCodes.end())
    GLog::LogWarning("Hide recvOpCode is not awaited. {0}", recvOpCode);
  m_LastEnd = {m_SendOpCode, recvOpCode, returnCode, false};
  HideIndicator();
  m_RecvOpCodes.clear();
  m_HasRecvOpCodes = false;
  m_SendOpCode = OperationCode::None;
}

void GPacketWaitUiMgr::Hide(StatusCode statusCode) {
  if (statusCode != StatusCode::Connected)
    GLog::LogWarning("Hide is OnStatusChanged! SendOpCode:{0} StatusCode:{1}", m_SendOpCode, statusCode);
  // Without a running wait, the record of the previous end is kept.
  if (m_HasRecvOpCodes) m_LastEnd = {m_SendOpCode, OperationCode::None, 0, false};
  HideIndicator();
  m_RecvOpCodes.clear();
  m_HasRecvOpCodes = false;
  m_SendOpCode = OperationCode::None;
}
