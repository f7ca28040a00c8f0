// Flights of several pieces: one pool serves every kind, a flight calls back
// once its last piece is home, and the manager makes the projectiles of the
// projectile pool.

#include "presentation/effects/GContentsEffectMgr.h"

#include <gtest/gtest.h>

#include "PresentationTest.h"
#include "combat/projectiles/GMovementer_FrostDagger.h"
#include "combat/projectiles/GMovementer_LootingFx.h"
#include "combat/projectiles/GProjectileMgr.h"
#include "combat/projectiles/GProjectile_Common.h"
#include "combat/projectiles/GProjectile_FrostDagger.h"
#include "combat/projectiles/GProjectile_LootingFx.h"
#include "engine/Console.h"
#include "engine/GameObject.h"

namespace {

// The fixture keeps the manager and one owner object at hand, and its Play helper fixes the path,
// the places, the prewait time and the custom data. A test varies only the kind, the type it asks
// for and the callback.
class GContentsEffectMgrTest : public presentationtest::PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    mgr = GContentsEffectMgr::Get();
    ASSERT_NE(mgr, nullptr);
    owner = engine::GameObject::Create("Caster");
  }
  template <class T>
  std::shared_ptr<T> Play(CFx kind, std::function<void()> done = nullptr) {
    return mgr->Play<T>(kind, "Effects/EF_Dagger", engine::Vector3::zero(), nullptr, engine::Vector3::one(),
                        std::move(done), owner, 0.5f, {1, 2, 3, 4});
  }
  GContentsEffectMgr* mgr = nullptr;
  engine::GameObject* owner = nullptr;
};

TEST_F(GContentsEffectMgrTest, NothingIsMadeAheadAndKindNoneGivesNothing) {
  EXPECT_EQ(mgr->m_Pool.GetUnuseItemCount(), 0);
  // The console is emptied first, so the two warning checks below see only what these calls log.
  m_console->Clear();
  EXPECT_EQ(Play<GContent_Movementer>(CFx::None), nullptr);
  EXPECT_FALSE(m_console->Contains(engine::LogLevel::Warning, "DEfault not Correct"));
  // The cast makes a kind the manager has no case for. It answers null just as None does, but it
  // also logs the warning, which None must not do.
  EXPECT_EQ(Play<GContent_Movementer>(static_cast<CFx>(7)), nullptr);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "DEfault not Correct"));
  EXPECT_EQ(mgr->m_Pool.GetUseItemCount(), 0);
}

TEST_F(GContentsEffectMgrTest, AFlightIsBegunAndAnsweredOnlyAsItsOwnType) {
  auto dagger = Play<GMovementer_FrostDagger>(CFx::FrostBlade);
  ASSERT_NE(dagger, nullptr);
  EXPECT_EQ(dagger->m_Path, "Effects/EF_Dagger");
  EXPECT_FLOAT_EQ(dagger->m_PrewaitTime, 0.5f);
  EXPECT_EQ(dagger->m_Owner.Get(), owner);
  EXPECT_EQ(dagger->CustomData, (engine::Vector4{1, 2, 3, 4}));
  // Asked for as the other type: begun all the same, but not answered.
  EXPECT_EQ(Play<GMovementer_LootingFx>(CFx::FrostBlade), nullptr);
  // Two flights are in use: the dagger, and the one whose type did not fit the request. A null
  // answer therefore does not mean that nothing was taken from the pool.
  EXPECT_EQ(mgr->m_Pool.GetUseItemCount(), 2);
  // A flight given back serves whatever kind is asked next.
  EXPECT_TRUE(mgr->Destroy(dagger));
  // The first Destroy already took the flight out of use, so the second finds nothing to give
  // back.
  EXPECT_FALSE(mgr->Destroy(dagger));
  // The freed dagger is handed out before a new flight is made, so even the Looting kind answers
  // with it here. With no free flight left, the next request makes one of the looting type.
  EXPECT_EQ(Play<GMovementer_FrostDagger>(CFx::Looting), dagger);
  EXPECT_NE(Play<GMovementer_LootingFx>(CFx::Looting), nullptr);
}

TEST_F(GContentsEffectMgrTest, TheCallbackRunsWhenTheLastPieceArrivesAndForEveryLaterOne) {
  int done = 0;
  auto flight = Play<GMovementer_FrostDagger>(CFx::FrostBlade, [&] { ++done; });
  ASSERT_NE(flight, nullptr);
  // Nothing is launched in this test, so the count is set by hand. It falls from 2 to 1 without
  // the callback and to 0 with it. The third arrival runs the callback again, so a callback must
  // expect more than one run per flight.
  flight->m_RemainCnt = flight->TotalCnt;  // launched with two pieces
  flight->CompleteFunc(nullptr, {});
  EXPECT_EQ(done, 0);
  EXPECT_EQ(flight->GetRemainCnt(), 1);
  flight->CompleteFunc(nullptr, {});
  EXPECT_EQ(done, 1);
  flight->CompleteFunc(nullptr, {});
  EXPECT_EQ(done, 2);
  EXPECT_TRUE(mgr->IsExpired(flight));
}

TEST_F(GContentsEffectMgrTest, ThePreloadPoolsOneLootSparkAndItsMovementerStaysOut) {
  // The template has to be there before PreLoad, which builds the loot spark from it.
  PutTemplate("Effects/EF_Mon_RootingSoul", "[]");
  mgr->PreLoad();
  // The flight that PreLoad began is still in use afterwards, which is why it is looked for among
  // the used items and not the free ones.
  ASSERT_EQ(mgr->m_Pool.GetUseItemCount(), 1);
  EXPECT_NE(std::dynamic_pointer_cast<GMovementer_LootingFx>(mgr->m_Pool.GetUseItems().front()), nullptr);
  EXPECT_EQ(mgr->m_LootFX, "Effects/EF_Mon_RootingSoul");
  const auto& live = GProjectileMgr::Get()->GetDatas();
  ASSERT_EQ(live.size(), 1u);
  GProjectile* spark = live.front().projectile.get();
  EXPECT_NE(dynamic_cast<GProjectile_LootingFx*>(spark), nullptr);
  // The spark is listed as a live projectile, yet it has not started and its object is switched
  // off, so the preload shows nothing.
  EXPECT_FALSE(spark->IsStart);
  EXPECT_FALSE(spark->ResourceGo->activeSelf());
}

TEST_F(GContentsEffectMgrTest, ItMakesAProjectileOfEachKindAndNoneOfAnUnknownOne) {
  EXPECT_NE(std::dynamic_pointer_cast<GProjectile_Common>(mgr->Create(GProjectile::eType::Common)), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<GProjectile_LootingFx>(mgr->Create(GProjectile::eType::LootingFx)), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<GProjectile_FrostDagger>(mgr->Create(GProjectile::eType::Skill_FrostDagger)),
            nullptr);
  EXPECT_EQ(mgr->Create(static_cast<GProjectile::eType>(3)), nullptr);
}

}  // namespace
