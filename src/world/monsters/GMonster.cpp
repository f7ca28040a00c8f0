#include "world/monsters/GMonster.h"

#include "core/GUniqueKey.h"
#include "masterdata/tables/DBC_Monster.h"

std::shared_ptr<GMonsterData> GMonster::IndexToMonsterData(int32_t tableId) {
  auto data = std::make_shared<GMonsterData>();
  data->ObjectId = ObjectGuid::GetMonsterId(GUniqueKey::Get()->NewID(), static_cast<uint32_t>(tableId)).Full;
  data->Hp = 1000;
  return data;
}

Type_Monster GMonster::GetMonsterType() const {
  const DBC_Monster* row = DBC_Monster::GetById(GetTableIndex());
  return row ? static_cast<Type_Monster>(row->MonsterType) : Type_Monster::None;
}
