/*
 * Builds the world the battle tests share: master data, guide effect files and units with their
 * models. SetUp registers component types and templates, installs the SQL together with the rows a
 * derived fixture adds through ExtraRows, then writes the effect prefabs into the resource folder.
 * Tests then make monsters and players, whose makers wait for the models to load. Calls recorded
 * by RecordingRes gather in a log that TakeOutlines and TearDown empty.
 */
#include "BattleTest.h"

#include "combat/CombatComponentTypes.h"
#include "engine/File.h"
#include "engine/Resources.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Spell.h"
#include "net/protocol/GMonsterData.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/ObjectGuid.h"
#include "presentation/PresentationComponentTypes.h"
#include "support/GameCamera.h"
#include "world/monsters/GMonster.h"
#include "world/objects/GObjectMgr.h"
#include "world/players/GOtherPlayer.h"

namespace battletest {

namespace {

// SpellGuide runs from 1 to 6 over the rows 600 to 605, and 606 has 0. Row 602 has an area of 2 by
// 4 in place of a radius, and 603 alone has a move distance.
const char* const kRows = R"SQL(
INSERT INTO "Spell" ("ID", "SpellGuide", "Radius", "AreaWidth", "AreaHeight", "MoveDistance", "CastingTime") VALUES
  (600, 1, 3, 0, 0, 0, 2000), (601, 2, 2, 0, 0, 0, 1000), (602, 3, 0, 2, 4, 0, 1000),
  (603, 4, 1.5, 0, 0, 10, 1000), (604, 5, 1, 0, 0, 0, 1000), (605, 6, 1, 0, 0, 0, 1000),
  (606, 0, 1, 0, 0, 0, 1000);
INSERT INTO "Monster" ("ID", "DevName", "MonsterType", "PrefabFolder", "Prefab", "Scale", "BuffScale", "HPMax") VALUES
  (2904, 'EliteGoblin', 2, 'Goblin', 'Goblin_01', 1.0, 1.0, 100);
INSERT INTO "Field" ("ID", "StageName", "StageMissionType") VALUES (9101, 'Plain', 0), (9102, 'Escort', 2),
  (9103, 'Defence', 3);
)SQL";

// Both arguments are pasted in as JSON list contents, so several entries need their own commas.
// Effect("Target_Normal", "") gives a root with id 1 and an empty component list, and no
// "children" key at all.
std::string Effect(const std::string& name, const std::string& components, const std::string& children = "") {
  return R"({"root": {"name": ")" + name + R"(", "id": 1, "components": [)" + components + "]" +
         (children.empty() ? "" : R"(, "children": [)" + children + "]") + "}}";
}

}  // namespace

void BattleTest::SetUp() {
  MasterDataTest::SetUp();
  EnableLog();
  testsupport::SetUpWorldContent();
  RegisterPresentationComponentTypes();
  RegisterCombatComponentTypes();
  testsupport::InstallManagerTemplates();
  std::string sql;
  for (const DBC_Schema* s : {&DBC_Spell::Schema(), &DBC_Field::Schema()}) sql += DBC_CreateTableSql(*s);
  // Tables come before the rows that fill them. ExtraRows goes last, so a derived fixture can
  // create a table of its own and add to those made here.
  InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql"},
                    sql + kRows + ExtraRows());
  const std::string root = engine::Resources::RootFolder() + "/Effects/";
  // Takes id 2 because Effect gives the root id 1; the CastEffect references below point to this
  // number.
  const std::string cast = R"({"name": "Cast", "id": 2, "scale": [0.2, 0.2, 0.2]})";
  for (const char* name : {"EF_Battle_Guide_Circle", "EF_Battle_Guide_Semicircle", "EF_Battle_Guide_Square"})
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(
        root + name + ".prefab",
        Effect(name, R"({"type": "GBattleGuide_Effect", "fields": {"CastEffect": {"$ref": 2}}})", cast)));
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(
      root + "EF_Battle_Guide_Move.prefab",
      Effect("EF_Battle_Guide_Move", R"({"type": "GBattleGuide_RushEffect", "fields": {"CastEffect": {"$ref": 2}}})",
             cast)));
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(root + "EF_Ui_Decal_SelectTarget.prefab",
                                                Effect("EF_Ui_Decal_SelectTarget", R"({"type": "TweenScale"})")));
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(root + "Target_Normal.prefab", Effect("Target_Normal", "")));
}

void BattleTest::TearDown() {
  // The log outlives a single test, so calls left in it would show up in the next one.
  testsupport::RecordingRes::Log().clear();
  MasterDataTest::TearDown();
}

// The serial goes into the object id with the table id, so monsters of the same table row need
// different serials.
GMonster* BattleTest::MakeMonster(uint32_t serial, int32_t tableId, const engine::Vector3& pos) {
  auto data = testsupport::PlacedUnit<GMonsterData>(ObjectGuid::GetMonsterId(serial, tableId).Full, pos);
  GMonster* monster = GObjectMgr::Get()->CreateMonster(data->ObjectId, data);
  StepUntil([&] { return !monster || monster->IsSafeRes(); }, 10);
  return monster;
}

GOtherPlayer* BattleTest::MakePlayer(uint64_t objectId, const engine::Vector3& pos) {
  auto data = testsupport::PlacedUnit<GPlayerData>(objectId, pos);
  // Set before CreateOtherPlayer is handed the data.
  data->Job = 1;
  GOtherPlayer* player = GObjectMgr::Get()->CreateOtherPlayer(objectId, data);
  StepUntil([&] { return !player || player->IsSafeRes(); }, 10);
  return player;
}

// Empties the whole log, so calls without "Outline" are lost too, and a second call straight after
// returns nothing.
std::vector<std::string> BattleTest::TakeOutlines() {
  std::vector<std::string> calls;
  for (const std::string& call : testsupport::RecordingRes::Log())
    if (call.find("Outline") != std::string::npos) calls.push_back(call);
  testsupport::RecordingRes::Log().clear();
  return calls;
}

}  // namespace battletest
