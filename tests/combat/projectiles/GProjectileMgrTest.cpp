// The projectile manager: allocation from the two pools, the frame walk that
// removes finished projectiles, removal of everything at a mode's end, and
// the projectile pool and factory.

#include "combat/projectiles/GProjectileMgr.h"

#include <gtest/gtest.h>

#include "ProjectileTest.h"
#include "combat/flight/GTweenerMgr.h"
#include "combat/projectiles/GProjectileCtrl.h"
#include "combat/projectiles/GProjectileFactory.h"
#include "combat/projectiles/GProjectilePool.h"
#include "combat/projectiles/GProjectile_Common.h"
#include "combat/projectiles/GProjectile_FrostDagger.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "startup/GPrefabPool.h"

namespace {

using engine::Vector3;
using Type = GProjectile::eType;

// Arrivals are counted by the callback that Shoot passes along, so a test can tell a flight that
// landed from one that was cut off.
class GProjectileMgrTest : public projectiletest::ProjectileTest {
 protected:
  void SetUp() override {
    ProjectileTest::SetUp();
    PutEffect("EF_Bolt");
    mgr = GProjectileMgr::Get();
    // A fatal failure in SetUp makes the framework skip the test body, so the tests may use the
    // manager without checking it.
    ASSERT_NE(mgr, nullptr);
  }
  // A straight missile to a point, counting its arrival.
  GProjectile* Shoot(const Vector3& end, float speed = 10) {
    return mgr->Shot(std::string("Effects/EF_Bolt"), Vector3::one(), Vector3::zero(), end, speed, eEaseType::Linear,
                     Type::Common, [this](GProjectile*, const std::any&) { ++arrivals; }, {});
  }
  // Used and unused items together give the number of projectiles the pool has made and still
  // keeps. A kind without a pool counts as 0.
  size_t ItemsOf(Type type) {
    auto* pool = mgr->GetProjPoolMgr()->m_pool.GetPool(type);
    return pool ? static_cast<size_t>(pool->GetUseItemCount() + pool->GetUnuseItemCount()) : 0;
  }
  GProjectileMgr* mgr = nullptr;
  int arrivals = 0;
};

TEST_F(GProjectileMgrTest, AnAllocatedProjectileCarriesAFreshHiddenResourceAtItsScale) {
  // A scale of zero is taken as "none given" and becomes one; any other scale, like 2, is kept.
  const struct {
    Vector3 asked, kept;
  } cases[] = {{Vector3::zero(), Vector3::one()}, {{2, 2, 2}, {2, 2, 2}}};
  for (const auto& c : cases) {
    GProjectile* p = mgr->Allocate<GProjectile>("Effects/EF_Bolt", c.asked, Type::Common);
    ASSERT_NE(p, nullptr);
    EXPECT_NE(dynamic_cast<GProjectile_Common*>(p), nullptr);
    EXPECT_EQ(p->ResourceGo->transform()->localScale(), c.kept);
    // The resource stays hidden until the shot leaves, so an allocated projectile is not seen at
    // an old place.
    EXPECT_FALSE(p->ResourceGo->activeSelf());
    EXPECT_TRUE(p->IsPlaying);
    EXPECT_FALSE(p->IsStart);
    // The first segment is the current one right after allocation, which is where builder calls
    // for the current segment write.
    EXPECT_EQ(p->CurCtrl, p->Ctrls.front().get());
    EXPECT_TRUE(IsLive(p));
  }
  // The first projectile is still in use, so the second allocation cannot reuse it.
  EXPECT_EQ(mgr->GetDatas().size(), 2u);
}

TEST_F(GProjectileMgrTest, AnAllocationThatFailsWarnsAndLeavesNothingAllocated) {
  EXPECT_EQ(mgr->Allocate<GProjectile>("Effects/EF_Nothing", Vector3::one(), Type::Common), nullptr);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "projectileObj is null. SourcePaht is Wrong : Effects/EF_Nothing"));
  EXPECT_EQ(mgr->Allocate<GProjectile>("", Vector3::one(), Type::Common), nullptr);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "sourcePath is null"));
  // An empty template is refused in the same way as an empty path.
  EXPECT_EQ(mgr->Allocate<GProjectile>(GProjectileMgr::Template(), Vector3::one(), Type::Common), nullptr);
  // A kind the factory does not make, or a projectile not of the type asked:
  // the resource object goes back to its pool instead of staying shown.
  EXPECT_EQ(mgr->Allocate<GProjectile>("Effects/EF_Bolt", Vector3::one(), static_cast<Type>(3)), nullptr);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "GProjectile AllocItem fail. 3"));
  // A Common projectile is made here but cannot be cast to the type asked for, so both the
  // projectile and its resource have to be handed back.
  EXPECT_EQ(mgr->Allocate<GProjectile_FrostDagger>("Effects/EF_Bolt", Vector3::one(), Type::Common), nullptr);
  EXPECT_TRUE(mgr->GetDatas().empty());
  // Only the bolt's path led to a real prefab, hence one pool. None of its instances may be left
  // active after the two failures above.
  auto& templates = mgr->GetResPoolMgr()->GetPoolGroup();
  ASSERT_EQ(templates.GetPoolCount(), 1u);
  EXPECT_EQ(templates.GetActivePools().size(), 0u);
  EXPECT_EQ(mgr->GetProjPoolMgr()->m_pool.GetPool(Type::Common)->GetUseItemCount(), 0);
}

TEST_F(GProjectileMgrTest, AFinishedMissileGoesTheFrameAfterItsLastFlightAndIsReused) {
  GProjectile* p = Shoot({1, 0, 0});
  ASSERT_NE(p, nullptr);
  // Kept apart from the projectile, because the object is examined after the projectile has been
  // removed.
  engine::GameObject* res = p->ResourceGo.Get();
  ASSERT_GT(FramesUntil([&] { return !p->IsPlaying; }), 0);
  EXPECT_EQ(arrivals, 1);
  // Stopping and removal are two steps: the flight clears IsPlaying in one frame, and the
  // manager's walk takes the projectile out in the next.
  EXPECT_TRUE(IsLive(p));
  Frames(1);
  EXPECT_FALSE(IsLive(p));
  EXPECT_FALSE(res->activeSelf());
  // Returned instances are hidden and hang under the resource pool until they are needed again.
  EXPECT_EQ(res->transform()->parent(), mgr->GetResPoolMgr()->transform());
  // The segments stay with the pooled projectile and are reset, while the pointer to the current
  // one is cleared.
  EXPECT_EQ(p->CurCtrl, nullptr);
  EXPECT_EQ(p->Ctrls.front()->Datas.Actor, nullptr);
  // The next missile of the same template flies the same objects.
  GProjectile* next = Shoot({0, 0, 1});
  EXPECT_EQ(next, p);
  EXPECT_EQ(next->ResourceGo.Get(), res);
  // Still a single item after two missiles, so nothing new was made.
  EXPECT_EQ(ItemsOf(Type::Common), 1u);
}

TEST_F(GProjectileMgrTest, RemoveAllEndsEveryFlightWithoutCallbacksAndEmptiesThePools) {
  mgr->RemoveAll();  // nothing to do
  GProjectile* a = Shoot({10, 0, 0});
  Shoot({0, 0, 10});
  // A shot is handed to the flight manager one frame after it is fired, so without these frames
  // there would be no flights to end.
  Frames(2);
  EXPECT_EQ(GTweenerMgr::Get()->Count(), 2u);
  EXPECT_EQ(ItemsOf(Type::Common), 2u);
  // A Ref reads as false once its object is destroyed, which a raw pointer could not show.
  engine::Ref<engine::GameObject> res = a->ResourceGo;
  mgr->RemoveAll();
  EXPECT_TRUE(mgr->GetDatas().empty());
  EXPECT_EQ(GTweenerMgr::Get()->Count(), 0u);
  // The pools themselves go, not just their contents, so pointers to earlier projectiles are no
  // longer valid after this.
  EXPECT_EQ(mgr->GetProjPoolMgr()->m_pool.GetPoolCount(), 0u);
  // Both flights needed 1 s (10 units at speed 10), which is about 11 frames. After 30, a flight
  // left running would have reported its arrival.
  Frames(30);
  EXPECT_EQ(arrivals, 0);
  EXPECT_FALSE(res);  // the template pool's instances are destroyed
  // A later missile makes its kind's pool again, with one item.
  ASSERT_NE(Shoot({1, 0, 0}), nullptr);
  EXPECT_EQ(ItemsOf(Type::Common), 1u);
  // A stale pointer is ignored.
  mgr->Remove(a);
  mgr->Remove(nullptr);
  // Neither the stale pointer nor the null may take out the missile shot just above.
  EXPECT_EQ(mgr->GetDatas().size(), 1u);
}

TEST_F(GProjectileMgrTest, TheShortcutsFlyToPointsAndObjectsAndTheCustomShotWaitsForItsShooter) {
  engine::GameObject* target = Object({0, 0, 4});
  const std::string bolt = "Effects/EF_Bolt";
  GProjectile* toObject = mgr->Shot(bolt, Vector3::one(), Vector3::zero(), target, 10, eEaseType::Linear, Type::Common,
                                    [this](GProjectile*, const std::any&) { ++arrivals; }, {});
  // The arc's control point lies at (2, 2, 0): half of the 4 units along x, raised by 2 above the
  // end's height.
  GProjectile* arc = mgr->FixedPathShot(bolt, Vector3::one(), Vector3::zero(), Vector3(4, 0, 0), 0, 0.5f, 2, 0.5f,
                                        ePathType::CatmullRom, 10, eEaseType::Linear, Type::Common,
                                        [this](GProjectile*, const std::any&) { ++arrivals; }, {});
  // A custom shot is set up but not fired. It comes back as the concrete type so that the caller
  // can finish the settings and start it.
  auto* custom = mgr->CustomShot<GProjectile_Common>(bolt, Vector3::one(), Vector3::zero(), Vector3(1, 0, 0), 10,
                                                      eEaseType::Linear, Type::Common);
  ASSERT_TRUE(toObject && arc && custom);
  EXPECT_TRUE(toObject->CurCtrl->Datas.HasFlags(eMovementFlag::EndObj));
  EXPECT_TRUE(arc->CurCtrl->Datas.HasFlags(eMovementFlag::Path));
  EXPECT_EQ(arc->CurCtrl->Datas.PathResolution, 10);
  EXPECT_FALSE(custom->IsStart);
  // The arc begins and ends at height 0, so its rise has to be noted on the way and remembered.
  bool rose = false;
  FramesUntil([&] {
    // Liveness is tested first, because the position of the arc must not be read once it has been
    // removed.
    rose = rose || (IsLive(arc) && PosOf(arc).y > 0.5f);
    return arrivals == 2;
  });
  EXPECT_EQ(arrivals, 2);
  EXPECT_TRUE(rose);
  // A projectile that was never started is not taken for a finished one, so it waits as long as
  // its shooter likes.
  EXPECT_TRUE(IsLive(custom));
}

TEST_F(GProjectileMgrTest, ThePoolRefusesNoneAndTheFactoryMakesTheThreeKinds) {
  GProjectilePool* pool = mgr->GetProjPoolMgr();
  EXPECT_FALSE(pool->FreeItem(nullptr));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Free Item Is null"));
  // Without a resource object no projectile can be made ahead.
  pool->PreCreate(Type::Common);
  EXPECT_EQ(pool->m_pool.GetPool(Type::Common), nullptr);
  GProjectileFactory* factory = GProjectileFactory::Get();
  EXPECT_NE(factory->Create(Type::Common), nullptr);
  EXPECT_NE(factory->Create(Type::LootingFx), nullptr);
  EXPECT_NE(factory->Create(Type::Skill_FrostDagger), nullptr);
  // The three kinds are the whole range; the number 3 yields null here, which is what makes the
  // allocation with it fail.
  EXPECT_EQ(factory->Create(static_cast<Type>(3)), nullptr);
  EXPECT_EQ(ToString(Type::Skill_FrostDagger), "Skill_FrostDagger");
  EXPECT_FALSE(mgr->IsExpired(Shoot({1, 0, 0})));
}

}  // namespace
