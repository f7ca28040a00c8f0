// The monster, NPC and minion pools.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "support/WorldFixture.h"
#include "world/monsters/GMinion.h"
#include "world/monsters/GMinionPool.h"
#include "world/monsters/GMonster.h"
#include "world/monsters/GMonsterPool.h"
#include "world/npcs/GNpcPool.h"
#include "world/objects/GObjectMgr.h"

namespace {

// Exercises the pools directly and through the object registry: what destroying a pool does to its
// objects, how a client-side NPC is placed without being registered, and where a minion goes when
// the registry is cleared.
class GMonsterPoolTest : public testsupport::WorldTest {};

TEST_F(GMonsterPoolTest, DestroyingAPoolDestroysItsObjectsInUseAndFree) {
  GMonsterPool* pool = GMonsterPool::Get();
  GMonster* used = pool->AllocItem(GMonster::IndexToMonsterData(2002));
  GMonster* freed = pool->AllocItem(GMonster::IndexToMonsterData(2002));
  // Two different objects are needed, since one is handed back and the other stays in use when the
  // pool goes.
  ASSERT_TRUE(used && freed && used != freed);
  EXPECT_TRUE(pool->FreeItem(freed));
  EXPECT_FALSE(pool->FreeItem(nullptr));
  EXPECT_TRUE(m_console->Contains("Free Item Is null"));
  // The references turn null once their objects are destroyed, which a raw pointer cannot show.
  // They have to be taken while both objects still exist.
  engine::Ref<GMonster> a(used), b(freed);
  pool->Destroy();
  // Destruction takes effect at the end of the frame.
  Step();
  EXPECT_TRUE(a.IsNull());
  EXPECT_TRUE(b.IsNull());
  // A new pool is made on demand.
  EXPECT_NE(pool->AllocItem(GMonster::IndexToMonsterData(2002)), nullptr);
}

TEST_F(GMonsterPoolTest, AClientSideNpcIsPlacedButNotRegistered) {
  GNpc* npc = GNpcPool::Get()->DummyCreate(60002, engine::Vector3(1, 0, 2), 90);
  ASSERT_NE(npc, nullptr);
  EXPECT_EQ(npc->GetTableIndex(), 60002);
  EXPECT_EQ(npc->GetPos(), engine::Vector3(1, 0, 2));
  EXPECT_NEAR(npc->GetRotate(), 90, 1e-3f);
  EXPECT_EQ(npc->GetNpcData()->Hp, 1000);
  EXPECT_EQ(GObjectMgr::Get()->GetCount(), 0u);
}

TEST_F(GMonsterPoolTest, AMinionStaysPooledAcrossARemoval) {
  auto data = std::make_shared<GMinionData>();
  // The 3001 in the id is also the key of the pool checked at the end.
  data->ObjectId = ObjectGuid(1, 3001, HighId::UnitMinion).Full;
  GMinion* minion = GObjectMgr::Get()->CreateMinion(data->ObjectId, data);
  ASSERT_NE(minion, nullptr);
  EXPECT_TRUE(minion->IsMinion());
  GObjectMgr::Get()->Clear(true);
  // The object is switched off but still exists, so it can be read after the clearing; it waits as
  // the one unused item of its pool.
  EXPECT_FALSE(minion->gameObject()->activeSelf());
  EXPECT_EQ(GMinionPool::Get()->GetPoolGroup().GetPool(3001)->GetUnuseItemCount(), 1);
}

}  // namespace
