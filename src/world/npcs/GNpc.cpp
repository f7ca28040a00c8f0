#include "world/npcs/GNpc.h"

#include "core/GUniqueKey.h"

std::shared_ptr<GNpcData> GNpc::IndexToNpcData(int32_t tableId) {
  auto data = std::make_shared<GNpcData>();
  data->ObjectId = ObjectGuid::GetNpcId(GUniqueKey::Get()->NewID(), static_cast<uint32_t>(tableId)).Full;
  data->Hp = 1000;
  return data;
}
