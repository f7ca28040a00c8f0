// A minion's looks: its effects scaled by the server's vector, the loop effect
// and sound for its life, the end effect at the server's destruction.

#include <gtest/gtest.h>

#include "engine/File.h"
#include "engine/Resources.h"
#include "net/protocol/GMinionData.h"
#include "net/protocol/ObjectGuid.h"
#include "presentation/effects/GEffect.h"
#include "presentation/effects/GEffectMgr.h"
#include "support/WorldFixture.h"
#include "world/monsters/GMinion.h"
#include "world/objects/GObjectMgr.h"

namespace {

// Follows a minion's effects from its spawn to its removal by counting the entries of the effect
// manager and looking up the loop effect there. The Spell_Minion row picks the effects by name,
// and SetUp writes a prefab file for each name, so both must be in place before a minion is
// created.
class GMinionTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Minion 3001 has all three effects; 3002 has a loop and nothing else.
    InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql"}, R"SQL(
      CREATE TABLE "Spell_Minion" ("ID" INT PRIMARY KEY, "Name" TEXT, "OffSetX" REAL, "OffSetY" REAL,
        "OffSetZ" REAL, "ObjectPrefab" TEXT, "StartEffect" TEXT, "LoopEffect" TEXT, "EndEffect" TEXT,
        "EffectSound" TEXT);
      INSERT INTO "Spell_Minion" ("ID", "ObjectPrefab", "StartEffect", "LoopEffect", "EndEffect", "EffectSound")
        VALUES (3001, 'Minion_Fire', 'EF_Start', 'EF_Loop', 'EF_End', ''), (3002, '', '', 'EF_Loop', '', '');
    )SQL");
    for (const char* name : {"EF_Start", "EF_Loop", "EF_End"})
      ASSERT_TRUE(engine::File::WriteAllBytesAtomic(
          engine::Resources::RootFolder() + "/Effects/" + name + ".prefab",
          std::string(R"({"root": {"name": ")") + name + R"(", "components": [{"type": "ParticleSystem"}]}})"));
  }
  GMinion* MakeMinion(uint32_t entry) {
    const uint64_t id = ObjectGuid::GetMinionObjectId(entry).Full;
    auto data = std::make_shared<GMinionData>();
    data->ObjectId = id;
    data->Hp = 1;
    // A scale of 2 on every axis, which must reappear as the loop effect's local scale.
    data->VectorX = 2;
    data->VectorY = 2;
    data->VectorZ = 2;
    return GObjectMgr::Get()->CreateMinion(id, data);
  }
};

TEST_F(GMinionTest, ItsEffectsComeWithItsSpawnAndTheLoopFadesAfterItsRemoval) {
  GMinion* fire = MakeMinion(3001);
  ASSERT_NE(fire, nullptr);
  GEffect* loop = fire->GetLoopEffect();
  ASSERT_NE(loop, nullptr);
  EXPECT_TRUE(loop->IsLoop());
  EXPECT_EQ(loop->transform()->localScale(), engine::Vector3(2, 2, 2));
  EXPECT_EQ(GEffectMgr::Get()->m_Datas.size(), 2u);  // the start and the loop

  // Adds the end effect to the two already running, which makes three.
  fire->DestroyEffectStart();
  EXPECT_EQ(GEffectMgr::Get()->m_Datas.size(), 3u);
  const uint64_t id = fire->GetObjectID();
  GObjectMgr::Get()->Remove(id);
  // The minion lets go of its loop at once, while the manager keeps the effect until it has faded.
  EXPECT_EQ(fire->GetLoopEffect(), nullptr);
  EXPECT_NE(GEffectMgr::Get()->Find(loop), nullptr);  // still fading
  Step(70);
  // By now the effect may be gone, so the old pointer serves as a search key and is not followed.
  EXPECT_EQ(GEffectMgr::Get()->Find(loop), nullptr);

  // Only a loop effect: nothing at the end but its fade.
  GMinion* plain = MakeMinion(3002);
  ASSERT_NE(plain, nullptr);
  const size_t before = GEffectMgr::Get()->m_Datas.size();
  // The row of 3002 names no end effect, so the count must not move.
  plain->DestroyEffectStart();
  EXPECT_EQ(GEffectMgr::Get()->m_Datas.size(), before);
}

}  // namespace
