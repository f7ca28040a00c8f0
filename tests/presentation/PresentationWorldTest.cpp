#include "PresentationWorldTest.h"

#include <gtest/gtest.h>

#include "core/GLog.h"
#include "net/protocol/ObjectGuid.h"
#include "presentation/PresentationComponentTypes.h"
#include "world/objects/GObjectMgr.h"

namespace presentationtest {

void PresentationWorldTest::SetUp() {
  WorldTest::SetUp();
  GLog::Get()->AddType(eGLog::Counter0);
  RegisterPresentationComponentTypes();
  InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql"}, R"SQL(
    CREATE TABLE "Spell_Minion" ("ID" INT PRIMARY KEY, "Name" TEXT, "OffSetX" REAL, "OffSetY" REAL,
      "OffSetZ" REAL, "ObjectPrefab" TEXT, "StartEffect" TEXT, "LoopEffect" TEXT, "EndEffect" TEXT,
      "EffectSound" TEXT);
    INSERT INTO "Monster" ("ID", "DevName", "MonsterType", "PrefabFolder", "Prefab", "Scale")
      SELECT 2011, 'Wolf', 1, 'Goblin', 'Goblin_01', 1 UNION ALL SELECT 2012, 'Bat', 1, 'Goblin', 'Goblin_01', 1
      UNION ALL SELECT 2013, 'Rat', 1, 'Goblin', 'Goblin_01', 1 UNION ALL SELECT 2014, 'Imp', 2, 'Goblin', 'Goblin_01', 1
      UNION ALL SELECT 2021, 'King', 3, 'Goblin', 'Goblin_01', 1;
  )SQL");
}

GMonster* PresentationWorldTest::SpawnMonster(int32_t tableId, engine::Vector3 pos) {
  const uint64_t id = ObjectGuid::GetMonsterId(m_serial++, static_cast<uint32_t>(tableId)).Full;
  auto data = std::make_shared<GMonsterData>();
  data->ObjectId = id;
  data->X = pos.x;
  data->Y = pos.y;
  data->Z = pos.z;
  GMonster* monster = GObjectMgr::Get()->CreateMonster(id, data);
  EXPECT_NE(monster, nullptr) << tableId;
  return monster;
}

}  // namespace presentationtest
