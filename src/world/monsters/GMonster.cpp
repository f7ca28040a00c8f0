#include "world/monsters/GMonster.h"

#include "core/GUniqueKey.h"

std::shared_ptr<GMonsterData> GMonster::IndexToMonsterData(int32_t tableId) {
  auto data = std::make_shared<GMonsterData>();
  data->ObjectId = ObjectGuid::GetMonsterId(GUniqueKey::Get()->NewID(), static_cast<uint32_t>(tableId)).Full;
  data->Hp = 1000;
  return data;
}
