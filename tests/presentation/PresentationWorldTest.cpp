/*
 * Sets up a world whose extra monster rows and goblin model are built in code, then lets tests
 * spawn monsters and wait for their models. SetUp installs the rows and writes the one prefab they
 * all name, in which a socket controller refers to child objects by id. A test spawns a monster
 * first, then steps until its model is ready before it relies on the sockets.
 */
#include "PresentationWorldTest.h"

#include <gtest/gtest.h>

#include "PresentationTest.h"
#include "core/GLog.h"
#include "engine/File.h"
#include "engine/Resources.h"
#include "net/protocol/ObjectGuid.h"
#include "presentation/PresentationComponentTypes.h"
#include "world/objects/GObjectMgr.h"

namespace presentationtest {

void PresentationWorldTest::SetUp() {
  WorldTest::SetUp();
  GLog::Get()->AddType(eGLog::Counter0);
  RegisterPresentationComponentTypes();
  InstallManagerTemplates();
  InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql"}, R"SQL(
    CREATE TABLE "Spell_Minion" ("ID" INT PRIMARY KEY, "Name" TEXT, "OffSetX" REAL, "OffSetY" REAL,
      "OffSetZ" REAL, "ObjectPrefab" TEXT, "StartEffect" TEXT, "LoopEffect" TEXT, "EndEffect" TEXT,
      "EffectSound" TEXT);
    INSERT INTO "Monster" ("ID", "DevName", "MonsterType", "PrefabFolder", "Prefab", "Scale")
      SELECT 2011, 'Wolf', 1, 'Goblin', 'Goblin_01', 1 UNION ALL SELECT 2012, 'Bat', 1, 'Goblin', 'Goblin_01', 1
      UNION ALL SELECT 2013, 'Rat', 1, 'Goblin', 'Goblin_01', 1 UNION ALL SELECT 2014, 'Imp', 2, 'Goblin', 'Goblin_01', 1
      UNION ALL SELECT 2021, 'King', 3, 'Goblin', 'Goblin_01', 1;
  )SQL");
  const std::string sockets[][2] = {{"8", "[0, 1, 0]"},        {"20", "[0, 1.5, 0]"}, {"7", "[0, 2, 0]"},
                                    {"19", "[0, 2, -3]"},      {"18", "[0, 1, 2]"},   {"27", "[0, 1.6, 0]"},
                                    {"28", "[0, 2.2, 0]"},     {"32", "[0, 1.7, 0]"}};
  std::string list, children;
  // Ids 1 to 3 belong to the root and its two components, so the eight children take 10 to 17.
  // Each id is written twice, as a child's own id and as the m_TargetBone reference of its socket;
  // the two strings must be built in the same pass to stay paired.
  int id = 10;
  for (const auto& [type, at] : sockets) {
    if (!list.empty()) list += ", ";
    list += R"({"m_SocketType": )" + type + R"(, "m_TargetBone": {"$ref": )" + std::to_string(id) + "}}";
    children += (children.empty() ? "" : ", ") + std::string(R"({"name": "S)") + type + R"(", "id": )" +
                std::to_string(id) + R"(, "position": )" + at + "}";
    ++id;
  }
  engine::File::WriteAllBytesAtomic(engine::Resources::RootFolder() + "/Monster/Goblin/Goblin_01.prefab",
                                    R"({"root": {"name": "Goblin_01", "id": 1, "components": [
      {"type": "RecordingRes", "id": 2, "fields": {"m_SocketCtrl": {"$ref": 3}}},
      {"type": "GSocketCtrl", "id": 3, "fields": {"m_SocketInfos": [)" + list + R"(]}}],
      "children": [)" + children + "]}}");
}

void PresentationWorldTest::UntilModel(GObject* obj) {
  // A model that does not arrive in time fails the test without stopping it; the object's name
  // tells which one was late.
  EXPECT_TRUE(StepUntil([obj] { return obj->IsSafeRes(); }, 10)) << obj->GetName();
}

GMonster* PresentationWorldTest::SpawnMonster(int32_t tableId, engine::Vector3 pos, int32_t hp) {
  // The serial keeps ids apart when several monsters share a table id: two wolves get serials 1
  // and 2 with the same 2011.
  const uint64_t id = ObjectGuid::GetMonsterId(m_serial++, static_cast<uint32_t>(tableId)).Full;
  auto data = std::make_shared<GMonsterData>();
  data->ObjectId = id;
  data->X = pos.x;
  data->Y = pos.y;
  data->Z = pos.z;
  data->Hp = hp;
  GMonster* monster = GObjectMgr::Get()->CreateMonster(id, data);
  // A failed creation is recorded but null is still returned, so callers that go on must not
  // dereference the result blindly.
  EXPECT_NE(monster, nullptr) << tableId;
  return monster;
}

}  // namespace presentationtest
