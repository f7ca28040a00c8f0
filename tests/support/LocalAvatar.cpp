/*
 * Creates the local avatar over a player record and removes it again; the id is written into the
 * record first, so record and registry agree on it.
 */
#include "support/LocalAvatar.h"

#include "world/avatar/GAvatar.h"
#include "world/objects/GObjectMgr.h"

namespace testsupport {

GAvatar* MakeAvatar(const std::shared_ptr<GPlayerData>& record, uint64_t objectId) {
  record->ObjectId = objectId;
  return GObjectMgr::Get()->CreateAvatar(objectId, record);
}

GAvatar* LocalAvatar::Make() { return MakeAvatar(record, objectId); }

void LocalAvatar::Remove() {
  // Nothing is taken out when the id is not registered, as before any Make.
  if (GObjectMgr::Get()->Find(objectId)) GObjectMgr::Get()->Remove(objectId);
  GAvatar::DestroyCurrentInstance();
}

}  // namespace testsupport
