/*
 * Builds the world the spell tests run in and reads back what happened in it. SetUp lays the
 * ground in order: managers, master data with the rows below, then the goblin model and the effect
 * and sound templates. The Make functions put units on top of that, several of them stepping
 * frames until the model has loaded. The reading functions take their answers straight from the
 * live managers, so a result holds only for the moment of the call. Land ends a flight by hand,
 * without stepping the flight engine.
 */
#include "SpellFixture.h"

#include "combat/projectiles/GProjectile.h"
#include "combat/projectiles/GProjectileCtrl.h"
#include "combat/projectiles/GProjectileMgr.h"
#include "core/GLog.h"
#include "engine/File.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "masterdata/enumtables/DBC_Type_SpellCastingCondition.h"
#include "masterdata/tables/DBC_Card.h"
#include "masterdata/tables/DBC_Spell.h"
#include "masterdata/tables/DBC_Spell_Aura.h"
#include "masterdata/tables/DBC_Spell_Minion.h"
#include "net/protocol/GMinionData.h"
#include "net/protocol/GMonsterData.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/ObjectGuid.h"
#include "presentation/PresentationComponentTypes.h"
#include "presentation/effects/GEffect.h"
#include "presentation/effects/GEffectMgr.h"
#include "presentation/sound/GSoundMgr.h"
#include "support/GameCamera.h"
#include "support/LocalAvatar.h"
#include "support/Wave.h"
#include "world/avatar/GAvatar.h"
#include "world/monsters/GMinion.h"
#include "world/monsters/GMonster.h"
#include "world/npcs/GNpc.h"
#include "world/objects/GObjectMgr.h"
#include "world/players/GOtherPlayer.h"

namespace spelltest {

namespace {

// Columns a row leaves out keep their table defaults. Spells 110 to 116 have an empty
// MissileEndEffect, so of the missile spells only 104 shows an effect on arrival. The names of 107
// start outside "Effects/": "../Monster/Goblin/Goblin_01" leads to the model that WriteGoblin
// writes. Cards 900 and 902 share spell 100, so a spell does not identify its card.
const char* const kSpellRows = R"SQL(
INSERT INTO "Spell" ("ID", "CastingAniStart", "CastingAniLoop", "CastingAniEnd", "FireAniStart", "FireAniLoop",
    "FireAniEnd", "CastingSound", "CastingEffect", "CastingEffectpos", "FireEffect", "FireEffectpos", "FireSound",
    "HitEffect", "HitEffectGround", "HitSound", "Radius", "CastingLookAt", "FireLookAt", "SpellCastingCondition",
    "BattleControl", "SpellUseStop") VALUES
  (100, 'Cast_S', 'Cast_L', 'Cast_E', 'Fire_S', 'Fire_L', 'Fire_E', 'SO_Cast', 'EF_Cast', 8, 'EF_Fire', 3,
   'SO_Fire', 'EF_Hit', 'EF_HitG', 'SO_Hit', 2, 1, 1, 1, 2, 1);
INSERT INTO "Spell" ("ID", "FireAniStart", "HitEffect", "HitSound") VALUES (101, 'Attack', 'EF_Hit', 'SO_Hit');
INSERT INTO "Spell" ("ID", "HitEffect") VALUES (102, 'EF_Hit');
INSERT INTO "Spell" ("ID", "FireAniStart", "HitEffect", "HitEffectGround", "HitSound") VALUES
  (107, 'Attack', '../Monster/Goblin/Goblin_01', '/EF_HitG', '../Sound/SO_Hit');
INSERT INTO "Spell" ("ID", "CastingAniStart", "CastingAniEnd", "FireAniStart") VALUES (103, 'Cast_S', 'Cast_E', 'Fire_S');
INSERT INTO "Spell" ("ID", "FireAniStart", "MissileSpeed", "MissileType", "MissileResource", "MissileEndEffect",
    "MissileScale", "MissileStyle", "MissileCount", "FakeMissileCount", "AttackRange", "ShootPos") VALUES
  (104, 'Shoot', 20, 1, 'EF_Arrow', 'EF_ArrowEnd', 1, 1, 1, 2, 5, 1);
INSERT INTO "Spell" ("ID", "FireAniStart", "AreaWidth", "AreaVertical", "AreaHeight", "ConnectingAura01",
    "HitEffect") VALUES (105, 'Area', 3, 4, 5, 7001, 'EF_Hit');
INSERT INTO "Spell" ("ID", "FireAniStart", "MissileSpeed", "MissileType", "MissileResource", "MissileEndEffect",
    "MissileScale", "MissileStyle", "MissileCount", "FakeMissileCount", "AttackRange", "ShootPos") VALUES
  (110, 'Shoot', 20, 1, 'EF_Arrow', '', 1, 1, 1, 1, 5, 1),
  (111, 'Shoot', 20, 1, 'EF_Arrow', '', 1, 1, 1, 2, 5, 1),
  (112, 'Shoot', 20, 1, 'EF_Arrow', '', 1, 1, 1, 3, 5, 1),
  (113, 'Shoot', 20, 1, 'EF_Arrow', '', 1, 1, 1, 4, 5, 1),
  (114, 'Shoot', 20, 2, 'EF_Arrow', '', 1, 2, 1, 0, 5, 3),
  (115, 'Shoot', 20, 2, 'EF_Arrow', '', 1, 3, 1, 0, 5, 3),
  (116, 'Shoot', 20, 1, 'EF_Arrow', '', 1, 1, 2, 0, 5, 1);
INSERT INTO "Spell" ("ID", "FireAniStart", "LineEffectType", "LineEffect", "LineEffectDurationtime") VALUES
  (106, 'Chain', 2, 'EF_Line', 1500);
INSERT INTO "Spell_Aura" ("ID", "HitEffect", "HitEffectGround", "HitSound", "LoopEffect", "LoopEffectSound")
  VALUES (7001, 'EF_AuraHit', '', 'SO_AuraHit', 'EF_AuraLoop', 'SO_AuraLoop');
INSERT INTO "Card" ("ID", "SpellID") VALUES (900, 100), (901, 104), (902, 100);
INSERT INTO "Spell_Minion" ("ID", "ObjectPrefab") VALUES (3001, 'Minion_Fire');
INSERT INTO "Item_HolyStone" ("ID", "HolyStoneGroupID", "Level", "AreaWidth", "AreaHeight") VALUES (5901, 11, 1, 1.5, 2);
)SQL";

}  // namespace

// The base comes first, as the steps after it build on its setup. Templates must be on disk before
// a test makes a unit or plays a spell, because they are loaded by name at that point.
void SpellTest::SetUp() {
  MasterDataTest::SetUp();
  EnableLog();
  GLog::Get()->AddType(eGLog::Spell);  // the spell category's lines too
  testsupport::SetUpWorldContent();
  RegisterPresentationComponentTypes();
  testsupport::InstallManagerTemplates();
  std::string sql;
  // These four tables are created from the schemas in code, so their columns match what the
  // loaders read. The Item_HolyStone row relies on a table from the shared SQL files instead.
  for (const DBC_Schema* s : {&DBC_Spell::Schema(), &DBC_Spell_Aura::Schema(), &DBC_Card::Schema(),
                              &DBC_Spell_Minion::Schema()})
    sql += DBC_CreateTableSql(*s);
  // The CREATE statements stand before the rows in the joined text, since an INSERT into a table
  // that does not exist yet would fail.
  InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_items.sql",
                     "masterdata/content_units.sql", "masterdata/guild_mission_holystone.sql"},
                    sql + kSpellRows);
  WriteGoblin();
  // Each gets the same plain particle system; a test that needs another component, such as the
  // line test, writes over the file.
  for (const char* name : {"EF_Cast", "EF_Fire", "EF_Hit", "EF_HitG", "EF_Arrow", "EF_ArrowEnd", "EF_AuraHit",
                           "EF_Line", "EF_Mon_Hit_Blade_N", "EF_Mon_Hit_Blade_G"})
    PutEffect(name);
  for (const char* name : {"SO_Cast", "SO_Fire", "SO_Hit", "SO_AuraHit", "SO_Ms_Hit_Blade_01"}) PutSound(name);
}

void SpellTest::TearDown() {
  // The log is static and outlives the test, so entries left in it would show up in the next one.
  testsupport::RecordingRes::Log().clear();
  MasterDataTest::TearDown();
}

// A failed ASSERT leaves only this helper, not its caller: SetUp goes on to the next name, with
// the test already marked as failed.
void SpellTest::PutEffect(const std::string& name) {
  // The root object carries the template's name, which is what PlayingEffects reads back. The name
  // goes into the JSON unescaped, so it must hold no quotes or backslashes.
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(
      engine::Resources::RootFolder() + "/Effects/" + name + ".prefab",
      R"({"root": {"name": ")" + name + R"(", "components": [{"type": "ParticleSystem"}]}})"));
}

// A sound takes two files: the wave, and a prefab whose AudioSource refers to it by its path
// without the extension. With playOnAwake off, an instance stays silent until something plays it,
// so PlayingSounds lists only sounds that were really started.
void SpellTest::PutSound(const std::string& name) {
  const std::string path = "Sound/" + name;
  const std::string root = engine::Resources::RootFolder() + "/";
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(root + path + ".wav", testsupport::WaveBytes(30)));
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(
      root + path + ".prefab", R"({"version": 1, "root": {"name": ")" + name +
                                   R"(", "components": [{"type": "AudioSource", "fields": {"clip": {"$asset": ")" +
                                   path + R"("}, "playOnAwake": false}}]}})"));
}

// The object id is made from serial and table id together, so units of one table need different
// serials within a test.
GMonster* SpellTest::MakeMonster(uint32_t serial, const engine::Vector3& pos, int32_t tableId) {
  auto data = testsupport::PlacedUnit<GMonsterData>(ObjectGuid::GetMonsterId(serial, tableId).Full, pos);
  GMonster* monster = GObjectMgr::Get()->CreateMonster(data->ObjectId, data);
  WaitForModel(monster);
  return monster;
}

ProbeMonster* SpellTest::MakeProbe(uint32_t serial, const engine::Vector3& pos) {
  // The probe is built directly as its own class, because the object manager's CreateMonster would
  // make a plain GMonster that counts nothing.
  auto* probe = testsupport::MakeMonsterOf<ProbeMonster>(
      testsupport::PlacedUnit<GMonsterData>(ObjectGuid::GetMonsterId(serial, 2002).Full, pos));
  WaitForModel(probe);
  return probe;
}

// Gives up after 10 steps without failing the test. A null unit counts as ready, so the Make
// functions can hand on a failed creation and return the null to the test.
void SpellTest::WaitForModel(GObject* unit) {
  StepUntil([&] { return !unit || unit->IsSafeRes(); }, 10);
}

testsupport::RecordingRes* SpellTest::ModelOf(GObject* unit) {
  // The argument true includes inactive children, so a model that is switched off is found too.
  return unit ? unit->gameObject()->GetComponentInChildren<testsupport::RecordingRes>(true) : nullptr;
}

// A snapshot of borrowed pointers: the manager owns the projectiles and takes them back when they
// end, so ask again after a step or a shot.
std::vector<GProjectile*> SpellTest::Missiles() {
  std::vector<GProjectile*> missiles;
  for (const auto& live : GProjectileMgr::Get()->GetDatas()) missiles.push_back(live.projectile.get());
  return missiles;
}

// The reference points into the missile's current controller and is not a copy. Read it while the
// missile is live, as a missile back in the pool may be given a new flight.
const GMovementData& SpellTest::FlightOf(const GProjectile* missile) { return missile->CurCtrl->Datas; }

// The order matters: the model is moved first, so a callback that looks at its position finds the
// end point. The flight data is used again after the callback, which therefore must not destroy
// the missile.
void SpellTest::Land(GProjectile* missile) {
  GMovementData& data = missile->CurCtrl->Datas;
  missile->ResourceGo->transform()->SetPosition(data.EndPos);
  // Decoys have no callback, and calling an empty one would throw.
  if (data.OnCompleted) data.OnCompleted(missile, data.CustomData);
  data.SetEnd(true);
  // Without the CompleteRemove flag the flight is marked as ended but stays playing.
  if (data.HasFlags(eMovementFlag::CompleteRemove)) data.IsPlaying = false;
}

void SpellTest::WriteGoblin() {
  // Parts refer to each other by "id" within this file, so a changed id must change in its "$ref"
  // too: socket type 17 points to 13, the "Shoot" bone. Bone positions add to the unit's position,
  // as "Root" sits at zero. The box is 2 high around y 1, so it reaches from the ground to y 2,
  // and from -0.5 to 0.5 in x and z. Damage goes through collider 16, which wraps box 17.
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(engine::Resources::RootFolder() + "/Monster/Goblin/Goblin_01.prefab", R"({"version": 1, "root": {"name": "Goblin_01", "id": 1, "components": [
      {"type": "RecordingRes", "id": 2, "fields": {"m_HasClips": true, "m_SocketCtrl": {"$ref": 3},
        "m_DamageColliders": [{"$ref": 16}]}},
      {"type": "GSocketCtrl", "id": 3, "fields": {"m_SocketInfos": [
        {"m_SocketType": 1, "m_TargetBone": {"$ref": 10}, "m_Offset": [0, 0, 0]},
        {"m_SocketType": 3, "m_TargetBone": {"$ref": 11}, "m_Offset": [0, 0, 0]},
        {"m_SocketType": 8, "m_TargetBone": {"$ref": 12}, "m_Offset": [0, 0, 0]},
        {"m_SocketType": 17, "m_TargetBone": {"$ref": 13}, "m_Offset": [0, 0, 0]},
        {"m_SocketType": 25, "m_TargetBone": {"$ref": 14}, "m_Offset": [0, 0, 0]}]}}],
    "children": [{"name": "Root", "id": 10, "position": [0, 0, 0], "children": [
      {"name": "Hand", "id": 11, "position": [0.5, 1, 0]},
      {"name": "Chest", "id": 12, "position": [0, 1.2, 0]},
      {"name": "Shoot", "id": 13, "position": [0, 1.5, 0.5]},
      {"name": "Shoot2", "id": 14, "position": [0, 2, 0]},
      {"name": "Body", "id": 15, "position": [0, 1, 0], "components": [
        {"type": "BoxCollider", "id": 17, "fields": {"size": [1, 2, 1]}},
        {"type": "GDamageCollider", "id": 16, "fields": {"m_Collider": {"$ref": 17}}}]}]}]}})"));
}

GOtherPlayer* SpellTest::MakePlayer(uint64_t objectId, int32_t job, const engine::Vector3& pos) {
  auto data = testsupport::PlacedUnit<GPlayerData>(objectId, pos);
  // The job is set before the player is created, so that creation already sees it.
  data->Job = job;
  GOtherPlayer* player = GObjectMgr::Get()->CreateOtherPlayer(objectId, data);
  WaitForModel(player);
  return player;
}

GAvatar* SpellTest::MakeAvatar(int32_t job) {
  // The avatar's data is filled here by hand and not through PlacedUnit, so it is given its hit
  // points explicitly.
  auto data = std::make_shared<GPlayerData>();
  data->Job = job;
  data->Hp = 100;
  GAvatar* avatar = testsupport::MakeAvatar(data, 77);
  WaitForModel(avatar);
  return avatar;
}

GNpc* SpellTest::MakeNpc() {
  // The id comes with the data, so the NPC is registered under the same id its own record holds.
  // Its model is not waited for.
  auto data = GNpc::IndexToNpcData(60002);
  return GObjectMgr::Get()->CreateNpc(data->ObjectId, data);
}

GUnit* SpellTest::MakeMinion() {
  // 3001 is the Spell_Minion row above, which names the minion's prefab. As with the NPC, no frame
  // is stepped here before the unit is returned.
  const uint64_t id = ObjectGuid::GetMinionObjectId(3001).Full;
  auto data = std::make_shared<GMinionData>();
  data->ObjectId = id;
  data->Hp = 1;
  return GObjectMgr::Get()->CreateMinion(id, data);
}

std::vector<std::string> SpellTest::PlayingEffects() {
  std::vector<std::string> names;
  // Without a manager nothing can be playing, so the list is empty. References whose effect has
  // been destroyed are skipped, since they may still stand in the manager's list.
  if (GEffectMgr* effects = GEffectMgr::Get())
    for (const engine::Ref<GEffect>& e : effects->m_Datas)
      if (e) names.push_back(e->gameObject()->GetName());
  return names;
}

std::vector<std::string> SpellTest::PlayingSounds() {
  std::vector<std::string> names;
  GSoundMgr* sounds = GSoundMgr::Get();
  if (!sounds) return names;
  // The sounds are found as children of the manager's object, in child order. Children without an
  // AudioSource, or with one that is silent, are left out.
  for (engine::Transform* child : sounds->transform()->children()) {
    auto* source = child->gameObject()->GetComponent<engine::AudioSource>();
    // A looping "SO_Cast" is listed as "SO_Cast loop", so a test can tell it from a single play of
    // the same sound.
    if (source && source->isPlaying()) names.push_back(child->gameObject()->GetName() + (source->loop ? " loop" : ""));
  }
  return names;
}

}  // namespace spelltest
