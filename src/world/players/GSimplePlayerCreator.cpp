#include "world/players/GSimplePlayerCreator.h"

#include "core/GUtil_Scene.h"
#include "startup/GPrefabTool.h"
#include "world/npcs/GNpc.h"

GNpc* GSimplePlayerCreator::CreateSimpleNpc(int32_t npcTableId) {
  std::shared_ptr<GNpcData> data = GNpc::IndexToNpcData(npcTableId);
  GNpc* npc = GPrefabTool::CreateInstance<GNpc>(nullptr, "");
  if (!npc->Create(data)) {
    GUtil::DestorySceneObject(npc->gameObject());
    return nullptr;
  }
  npc->ChangeObjectData(data);
  return npc;
}
