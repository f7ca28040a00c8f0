/*
 * Fills two maps in the constructor, both keyed by the op code as an int32_t, and answers lookups
 * from them afterwards. A message goes from HandleMessage through Find to its handler; a wait
 * question goes from IsWaitProtocol through GetRecvOpCodes.
 */
#include "net/KavraHandlerList.h"

#include <algorithm>

#include "core/GLog.h"

KavraHandlerList::KavraHandlerList(std::vector<std::unique_ptr<KavraHandler>> handlers) : m_Owned(std::move(handlers)) {
  for (const auto& handler : m_Owned) {
    // A null entry binds nothing but stays in m_Owned, so HandlerCount still counts it.
    if (!handler) continue;
    const TCPCommandAttribute attr = handler->GetTCPCommandAttribute();
    const int32_t op = static_cast<int32_t>(attr.Opcode);
    if (Handlers.contains(op))
      GLog::LogNetwork("Already Protocol:{0} was registered.", attr.Opcode);
    else
      Handlers.emplace(op, handler.get());

    if (!attr.IsWait) continue;
    // The list is created by the first rule for a request, so a request without rules has no entry
    // and GetRecvOpCodes gives null. An attribute of (PLAYER_LIST, true) files 102 under 102.
    auto& list = WaitProtocol[static_cast<int32_t>(attr.WaitSendOpCode)];
    if (std::find(list.begin(), list.end(), attr.Opcode) != list.end())
      GLog::LogWarning("already wait send op code. {0} {1}", attr.WaitSendOpCode, attr.Opcode);
    else
      list.push_back(attr.Opcode);
  }
}

const std::vector<OperationCode>* KavraHandlerList::GetRecvOpCodes(OperationCode sendOpCode) const {
  auto it = WaitProtocol.find(static_cast<int32_t>(sendOpCode));
  return it == WaitProtocol.end() ? nullptr : &it->second;
}

bool KavraHandlerList::IsWaitProtocol(OperationCode sendOpCode, OperationCode recvOpCode) const {
  const auto* list = GetRecvOpCodes(sendOpCode);
  return list && std::find(list->begin(), list->end(), recvOpCode) != list->end();
}

KavraHandler* KavraHandlerList::Find(OperationCode opCode) const {
  auto it = Handlers.find(static_cast<int32_t>(opCode));
  return it == Handlers.end() ? nullptr : it->second;
}

bool KavraHandlerList::HandleMessage(KavraClient* peer, const KavraResponse& response) const {
  KavraHandler* handler = Find(response.Opcode);
  if (!handler) {
    GLog::LogNetwork("Unknown Protocol: {0}", response.Opcode);
    return false;
  }
  // True tells the caller only that a handler was called, not how it fared.
  handler->HandlePacket(peer, response);
  return true;
}
