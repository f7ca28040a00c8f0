/*
 * Builds client-made NPC data, allocates a pooled NPC for it and spawns it; returns null when
 * allocation fails.
 */
#include "world/npcs/GNpcPool.h"

GNpc* GNpcPool::DummyCreate(int32_t tableId, const engine::Vector3& pos, float rotateY) {
  std::shared_ptr<GNpcData> data = GNpc::IndexToNpcData(tableId);
  data->X = pos.x;
  data->Y = pos.y;
  data->Z = pos.z;
  data->Head = rotateY;
  GNpc* npc = AllocItem(data);
  if (!npc) return nullptr;
  npc->ChangeObjectData(data);
  return npc;
}
