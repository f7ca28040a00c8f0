#pragma once
// The duplicate-request guard, owned by the network engine. A guarded request
// (registered with AssignRelation at start-up) is in flight from the Push that
// let it pass until a message with its op code arrives (whatever its return
// code); while it is in flight a second one is refused. The engine also drops
// every request in flight when the connection ends (ReleaseAll), so that a
// reconnection can send them again. Main thread only.

#include <cstdint>
#include <unordered_map>

#include "net/protocol/OperationCode.h"

struct Relation {
  OperationCode RequestOpcode = OperationCode::None;
  OperationCode ResponseOpcode = OperationCode::None;
  int32_t TimeOut = 0;
};

class PacketRelationMgr {
 public:
  // Registers a guard, unless the request has one already.
  void AssignRelation(OperationCode request, OperationCode response, int timeOut);
  // False (logged) when the request is in flight: the engine sends nothing.
  bool Push(OperationCode request);
  // A message with this op code arrived: the guarded request of that code is
  // answered.
  void Release(OperationCode response);
  // Forgets every request in flight.
  void ReleaseAll();

  bool IsInFlight(OperationCode request) const { return m_Requests.contains(static_cast<int32_t>(request)); }
  bool IsGuarded(OperationCode request) const { return m_Relations.contains(static_cast<int32_t>(request)); }
  // The registered guard of the request, or null.
  const Relation* GetRelation(OperationCode request) const {
    auto it = m_Relations.find(static_cast<int32_t>(request));
    return it == m_Relations.end() ? nullptr : &it->second;
  }

 private:
  std::unordered_map<int32_t, Relation> m_Requests;
  std::unordered_map<int32_t, Relation> m_Responses;
  std::unordered_map<int32_t, Relation> m_Relations;
};
