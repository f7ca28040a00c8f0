// The sample content's character models (data/Resources): each loads through
// the character-model pool with its sockets, its clips under the names the
// clip tables build, and a collider.

#include <gtest/gtest.h>


#include "engine/GameObject.h"
#include "engine/anim/Animation.h"
#include "engine/physics/Collider.h"
#include "support/MasterData.h"
#include "support/WorldFixture.h"
#include "startup/GAssetBundleMgr.h"
#include "world/monsters/GMonster.h"
#include "world/monsters/GMonsterAnimName.h"
#include "world/npcs/GNpc.h"
#include "world/npcs/GNpcAnimName.h"
#include "world/objects/GCharacterRes.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GObjectResProxy.h"
#include "world/players/GOtherPlayer.h"
#include "world/players/GPlayerAnimName.h"

namespace {

// Loads sample models for a monster, an NPC and three player jobs and checks that each has its
// clips, sockets and box collider. SetUp has to come first: it selects the sample resource folders
// and installs the tables that the data lookups read. The test creates each object through the
// object manager, steps until its resource is ready and passes it to ExpectModel with clip names
// taken from the name tables.
class SampleModelsTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    EnableLog();
    testsupport::UseSampleResources({"Player", "Monster", "Minion", "Manager"});
    // The extra statement points NPC 60002, the one created below, at the Npc folders and the
    // NPC_Gate animation name.
    InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql"},
                      R"(UPDATE "Npc" SET "PrefabFolder" = 'Npc', "AnimationFolder" = 'Npc', "AnimationName" = 'NPC_Gate'
                        WHERE "ID" = 60002;)");
  }
  // Gives null when the resource is not a character model; ExpectModel asserts on that before it
  // uses the result.
  static GCharacterRes* Model(GObject* o) { return dynamic_cast<GCharacterRes*>(o->GetObjectRes()->GetRes()); }
  bool StepUntilSafe(GObject* o) {
    // The limit turns a model that never becomes ready into a failed assertion instead of an
    // endless wait.
    return StepUntil([&] { return o->IsSafeRes(); }, 10);
  }
  // A failed ASSERT leaves only this function, so the calling test records it and goes on with its
  // next object.
  static void ExpectModel(GObject* o, const std::vector<std::string>& clips) {
    GCharacterRes* model = Model(o);
    ASSERT_NE(model, nullptr);
    engine::Animation* anim = o->GetAnimation();
    ASSERT_NE(anim, nullptr);
    for (const std::string& clip : clips) EXPECT_NE(anim->GetState(clip), nullptr) << clip;
    EXPECT_EQ(o->GetSocketObj(Type_Socket::Head)->GetName(), "Head");
    // Only the order of the two heights is checked, so models of different sizes can share this
    // test.
    EXPECT_GT(o->GetSocketWorldPos(Type_Socket::HeadMarkPosition).y, o->GetSocketWorldPos(Type_Socket::Root).y);
    EXPECT_NE(model->GetComponent<engine::BoxCollider>(), nullptr);
  }
};

TEST_F(SampleModelsTest, MonstersNpcsAndPlayersLoadWithSocketsClipsAndColliders) {
  using M = GMonsterAnimName::eAnim;
  auto monster = GMonster::IndexToMonsterData(2002);
  GMonster* goblin = GObjectMgr::Get()->CreateMonster(monster->ObjectId, monster);
  // The null check comes first because StepUntilSafe calls through the pointer.
  ASSERT_TRUE(goblin && StepUntilSafe(goblin));
  ExpectModel(goblin, {GMonsterAnimName::Get()->GetAnimName(2002, M::Battle_Stand),
                       GMonsterAnimName::Get()->GetAnimName(2002, M::Battle_StandDeath)});

  auto npcData = GNpc::IndexToNpcData(60002);
  GNpc* npc = GObjectMgr::Get()->CreateNpc(npcData->ObjectId, npcData);
  ASSERT_TRUE(npc && StepUntilSafe(npc));
  ExpectModel(npc, {GNpcAnimName::Get()->GetAnimName(60002, GNpcAnimName::eAnim::World_Stand)});

  for (Type_Job job : {Type_Job::Warrior, Type_Job::Magician, Type_Job::Assassin}) {
    auto data = std::make_shared<GPlayerData>();
    // Adding the job's number to 100 gives each of the three players its own object id, as none is
    // removed between rounds.
    data->ObjectId = 100 + static_cast<uint64_t>(job);
    data->Job = static_cast<int32_t>(job);
    GOtherPlayer* player = GObjectMgr::Get()->CreateOtherPlayer(data->ObjectId, data);
    ASSERT_TRUE(player && StepUntilSafe(player)) << ToString(job);
    ExpectModel(player, {GPlayerAnimName::Get()->GetAnimName(job, GPlayerAnimName::eAnim::Battle_Stand),
                         GPlayerAnimName::Get()->GetAnimName(job, GPlayerAnimName::eAnim::World_Move_Run),
                         // from the job's "Common" animation set
                         GPlayerAnimName::Get()->BuildAnimName(job, "Common_LobbyAction")});
  }
  // Socket faults are logged as warnings even for types nobody asks for, so this also covers
  // sockets that ExpectModel does not name.
  EXPECT_EQ(m_console->Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
