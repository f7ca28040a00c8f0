#include "net/GPacketWaitUiMgr.h"

#include <algorithm>

#include "core/GLog.h"
#include "core/GSeams.h"
#include "engine/Handheld.h"
#include "startup/eModeType.h"
#include "startup/GMainModeMgr.h"

bool GPacketWaitUiMgr::IsLoginMode() {
  GMainModeMgr* modes = GMainModeMgr::Get();
  return modes && modes->GetCurrentMode() == eModeType::Login;
}

void GPacketWaitUiMgr::Show(OperationCode sendOpCode, const std::vector<OperationCode>& recvOpCodes) {
  if (m_SendOpCode != OperationCode::None)
    GLog::LogWarning("show already waitpacketui.! Old OpCode[{0}] NewOpCode:[{1}]", m_SendOpCode, sendOpCode);
  if (IsLoginMode()) {
    engine::Handheld::StartActivityIndicator();
  } else {
    m_WindowShown = true;
    m_WindowLabel = ToString(sendOpCode);
    GSeams::Windows().ShowWindow(kWindowName, {sendOpCode});
  }
  m_RecvOpCodes = recvOpCodes;
  m_HasRecvOpCodes = true;
  m_SendOpCode = sendOpCode;
}

void GPacketWaitUiMgr::Hide(OperationCode recvOpCode) {
  if (!m_HasRecvOpCodes) {
    GLog::LogWarning("Hide m_RecvOpCodes is null!!. {0}", recvOpCode);
    return;
  }
  if (std::find(m_RecvOpCodes.begin(), m_RecvOpCodes.end(), recvOpCode) == m_RecvOpCodes.end())
    GLog::LogWarning("Hide recvOpCode is not awaited. {0}", recvOpCode);
  if (IsLoginMode()) {
    engine::Handheld::StopActivityIndicator();
  } else {
    m_WindowShown = false;
    GSeams::Windows().CloseWindow(kWindowName);
  }
  m_RecvOpCodes.clear();
  m_HasRecvOpCodes = false;
  m_SendOpCode = OperationCode::None;
}

void GPacketWaitUiMgr::Hide(StatusCode statusCode) {
  if (statusCode != StatusCode::Connected)
    GLog::LogWarning("Hide is OnStatusChanged! SendOpCode:{0} StatusCode:{1}", m_SendOpCode, statusCode);
  m_RecvOpCodes.clear();
  m_HasRecvOpCodes = false;
  m_SendOpCode = OperationCode::None;
}
