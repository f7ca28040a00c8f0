/*
 * Sets up the master data, effect prefabs and units that the aura tests run on, and reads back
 * what the auras produced. SetUp installs the tables and rows first, then writes a small prefab
 * for each effect those rows name. The Make helpers create a unit from its network data and step
 * the engine until its model is ready, so a test can apply auras at once. Results come from two
 * shared places, the effect manager's list and the recording log, and the log has to be emptied
 * between readings.
 */
#include "AuraTest.h"

#include "engine/File.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "masterdata/tables/DBC_Spell.h"
#include "masterdata/tables/DBC_Spell_Aura.h"
#include "net/protocol/GMonsterData.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/ObjectGuid.h"
#include "presentation/PresentationComponentTypes.h"
#include "presentation/effects/GEffect.h"
#include "presentation/effects/GEffectMgr.h"
#include "support/GameCamera.h"
#include "world/objects/GObjectMgr.h"
#include "world/players/GOtherPlayer.h"

namespace auratest {

namespace {

// Each effect name used here needs a prefab written in SetUp, so a new name must be added there
// too. Rows 8001 to 8006 have loop effects, 8007 and 8008 differ in line type and position, and
// 8009 to 8013 name no effect and vary only the two type columns.
const char* const kRows = R"SQL(
INSERT INTO "Spell_Aura" ("ID", "AuraType", "AuraUniqueType", "OneshotEffect", "OneshotEffectpos", "LoopEffect",
    "LoopEffectpos", "LoopEffectChase", "EndEffect", "EndEffectpos", "ShaderEffect", "LineEffectType", "LineEffect",
    "LineEffectpos", "EffectRenewal") VALUES
  (8001, 1, 0, 'EF_One', 8, 'EF_Loop', 8, 1, 'EF_End', 8, 0, 0, '', 0, 0),
  (8002, 2, 0, 'EF_One2', 8, 'EF_Loop2', 8, 1, '', 0, 0, 0, '', 0, 1),
  (8003, 3, 0, '', 0, 'EF_Loop3', 8, 1, 'EF_End', 8, 1, 0, '', 0, 0),
  (8004, 3, 0, '', 0, 'EF_Loop4', 8, 1, '', 0, 2, 0, '', 0, 0),
  (8005, 5, 0, 'EF_One', 8, 'EF_Loop5', 8, 1, 'EF_End', 8, 0, 0, '', 0, 1),
  (8006, 4, 0, 'EF_One', 8, 'EF_Loop6', 8, 1, 'EF_End', 8, 0, 0, '', 0, 1),
  (8007, 1, 0, '', 0, '', 0, 0, '', 0, 0, 1, 'EF_Line', 1, 0),
  (8008, 1, 0, '', 0, '', 0, 0, '', 0, 0, 2, 'EF_Line', 8, 0),
  (8009, 0, 1, '', 0, '', 0, 0, '', 0, 0, 0, '', 0, 0),
  (8010, 1, 1, '', 0, '', 0, 0, '', 0, 0, 0, '', 0, 0),
  (8011, 6, 0, '', 0, '', 0, 0, '', 0, 0, 0, '', 0, 0),
  (8012, 7, 0, '', 0, '', 0, 0, '', 0, 0, 0, '', 0, 0),
  (8013, 0, 0, '', 0, '', 0, 0, '', 0, 0, 0, '', 0, 0);
INSERT INTO "Spell" ("ID", "MissileResource", "MissileSpeed") VALUES (500, 'EF_Dagger', 12), (501, '', 0);
INSERT INTO "Monster" ("ID", "DevName", "PrefabFolder", "Prefab", "Scale", "BuffScale", "HPMax") VALUES
  (2003, 'BigGoblin', 'Goblin', 'Goblin_01', 1.0, 2.0, 100);
)SQL";

}  // namespace

void AuraTest::SetUp() {
  MasterDataTest::SetUp();
  EnableLog();
  testsupport::SetUpWorldContent();
  RegisterPresentationComponentTypes();
  testsupport::InstallManagerTemplates();
  std::string sql;
  // The tables must exist before kRows inserts into them, so the create statements come first in
  // the script.
  for (const DBC_Schema* s : {&DBC_Spell::Schema(), &DBC_Spell_Aura::Schema()}) sql += DBC_CreateTableSql(*s);
  InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql"},
                    sql + kRows);
  const std::string effects = engine::Resources::RootFolder() + "/Effects/";
  for (const char* name : {"EF_One", "EF_One2", "EF_Loop", "EF_Loop2", "EF_Loop3", "EF_Loop4", "EF_Loop5",
                           "EF_Loop6", "EF_End", "EF_Dagger"})
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(
        effects + name + ".prefab",
        R"({"root": {"name": ")" + std::string(name) + R"(", "components": [{"type": "ParticleSystem"}]}})"));
  // The line effect needs a bolt path component in place of a particle system, so it is written
  // apart from the loop.
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(
      effects + "EF_Line.prefab", R"({"root": {"name": "EF_Line", "components": [{"type": "LightningBoltPath"}]}})"));
}

// The log is static and would carry its entries into the next test.
void AuraTest::TearDown() {
  testsupport::RecordingRes::Log().clear();
  MasterDataTest::TearDown();
}

ProbeMonster* AuraTest::MakeProbe(uint32_t serial, int32_t tableId) {
  auto* probe = testsupport::MakeMonsterOf<ProbeMonster>(
      testsupport::PlacedUnit<GMonsterData>(ObjectGuid::GetMonsterId(serial, tableId).Full, {}));
  WaitForModel(probe);
  return probe;
}

GMonster* AuraTest::MakeMonster(uint32_t serial) {
  auto data = testsupport::PlacedUnit<GMonsterData>(ObjectGuid::GetMonsterId(serial, 2002).Full, {});
  GMonster* monster = GObjectMgr::Get()->CreateMonster(data->ObjectId, data);
  WaitForModel(monster);
  return monster;
}

// The job goes into the data before the manager receives it, so it is there when the player is
// created.
GOtherPlayer* AuraTest::MakePlayer(uint64_t objectId, int32_t job, const engine::Vector3& pos) {
  auto data = testsupport::PlacedUnit<GPlayerData>(objectId, pos);
  data->Job = job;
  GOtherPlayer* player = GObjectMgr::Get()->CreateOtherPlayer(objectId, data);
  WaitForModel(player);
  return player;
}

// A null unit meets the condition at once, so a failed creation doesn't wait for a model.
void AuraTest::WaitForModel(GObject* unit) {
  StepUntil([&] { return !unit || unit->IsSafeRes(); }, 10);
}

std::vector<std::string> AuraTest::PlayingEffects() {
  std::vector<std::string> names;
  if (GEffectMgr* effects = GEffectMgr::Get())
    for (const engine::Ref<GEffect>& e : effects->m_Datas)
      if (e) names.push_back(e->gameObject()->GetName() + (e->IsLoop() ? " loop" : ""));
  return names;
}

// Mind the argument order: Aura(8001, 2, 5000, 500) gives stack 2, duration 5000 and spell 500.
NDAura AuraTest::Aura(int32_t auraId, int32_t stack, int32_t duration, int32_t spellId) {
  NDAura aura;
  aura.AuraId = auraId;
  aura.SpellId = spellId;
  aura.Duration = duration;
  aura.StackCount = stack;
  return aura;
}

// Keeps what follows the first dot, so "X.AuraShader 1" becomes "AuraShader 1". The whole log is
// then cleared, other calls included, so a second take straight after returns nothing.
std::vector<std::string> AuraTest::TakeShaderCalls() {
  std::vector<std::string> calls;
  for (const std::string& call : testsupport::RecordingRes::Log())
    if (call.find(".AuraShader") != std::string::npos) calls.push_back(call.substr(call.find('.') + 1));
  testsupport::RecordingRes::Log().clear();
  return calls;
}

}  // namespace auratest
