#pragma once
// The handler table: op code -> the one handler bound to it, and request op
// code -> the op codes whose arrival ends that request's wait indicator. Built
// once at start-up from one instance of every handler class; looked up for every
// message. The table owns the handlers for its whole life.
//
// Where two handlers declare one op code, the first one received keeps it (the
// log names the op code); the other is never called, but its wait rule is still
// recorded.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "net/KavraHandler.h"

class KavraClient;

class KavraHandlerList {
 public:
  explicit KavraHandlerList(std::vector<std::unique_ptr<KavraHandler>> handlers);

  // The op codes that end the wait of `sendOpCode`; null when it has none.
  const std::vector<OperationCode>* GetRecvOpCodes(OperationCode sendOpCode) const;
  bool IsWaitProtocol(OperationCode sendOpCode, OperationCode recvOpCode) const;
  // Calls the handler bound to the response's op code; false (logged) when none is.
  bool HandleMessage(KavraClient* peer, const KavraResponse& response) const;

  // The handler bound to an op code, or null.
  KavraHandler* Find(OperationCode opCode) const;
  size_t HandlerCount() const { return m_Owned.size(); }

  std::unordered_map<int32_t, KavraHandler*> Handlers;
  std::unordered_map<int32_t, std::vector<OperationCode>> WaitProtocol;

 private:
  std::vector<std::unique_ptr<KavraHandler>> m_Owned;
};
