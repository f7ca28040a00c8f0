/*
 * Keeps m_Requests and m_Responses in step: Push adds a guarded request to both under its own op
 * code, and Release and ReleaseAll drop it from both.
 */
#include "net/PacketRelationMgr.h"

#include "core/GLog.h"

void PacketRelationMgr::AssignRelation(OperationCode request, OperationCode response, int timeOut) {
  m_Relations.try_emplace(static_cast<int32_t>(request), Relation{request, response, timeOut});
}

bool PacketRelationMgr::Push(OperationCode request) {
  const int32_t key = static_cast<int32_t>(request);
  if (m_Requests.contains(key)) {
    GLog::LogNetwork("Cannot Duplicate Op:{0}", request);
    return false;
  }
  auto it = m_Relations.find(key);
  // An unguarded request passes without being recorded, so repeats of it pass too.
  if (it == m_Relations.end()) return true;
  m_Requests.emplace(key, it->second);
  m_Responses.emplace(key, it->second);
  return true;
}

void PacketRelationMgr::Release(OperationCode response) {
  const int32_t key = static_cast<int32_t>(response);
  // A message that matches nothing in flight changes nothing.
  if (m_Responses.erase(key) > 0) m_Requests.erase(key);
}

void PacketRelationMgr::ReleaseAll() {
  m_Requests.clear();
  m_Responses.clear();
}
