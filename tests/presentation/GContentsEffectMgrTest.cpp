// Flights of several pieces: the kinds come from combat (stand-ins here), one
// pool serves them all, and a flight calls back once its last piece is home.

#include "presentation/effects/GContentsEffectMgr.h"

#include <gtest/gtest.h>

#include "PresentationTest.h"
#include "core/GSeams.h"
#include "engine/Console.h"

namespace {

// A kind that records its launch and preload.
struct Flight : GContent_Movementer {
  explicit Flight(CFx k) : kind(k) {}
  bool Begin(const std::string& path, float prewaitTime, const engine::Vector3&, engine::GameObject*,
             const engine::Vector3&, engine::GameObject*, const engine::Vector4& customdata,
             std::function<void()> oncomplete) override {
    begun = path;
    wait = prewaitTime;
    CustomData = customdata;
    m_OnCompleted = std::move(oncomplete);
    m_RemainCnt = TotalCnt;
    return true;
  }
  void Preload(const std::string& resPath) override { preloaded = resPath; }
  CFx kind;
  std::string begun, preloaded;
  float wait = 0;
};
struct Looting : Flight {
  Looting() : Flight(CFx::Looting) {}
};
struct FrostDagger : Flight {
  FrostDagger() : Flight(CFx::FrostBlade) {}
};

struct Combat : GBattleSeam {
  std::shared_ptr<GContent_Movementer> NewMovementer(CFx kind) override {
    ++made;
    if (kind == CFx::Looting) return std::make_shared<Looting>();
    return std::make_shared<FrostDagger>();
  }
  int made = 0;
};

class GContentsEffectMgrTest : public presentationtest::PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    GSeams::Bind(GSeams::Borrow<GBattleSeam>(combat));
    mgr = GContentsEffectMgr::Get();
    ASSERT_NE(mgr, nullptr);
  }
  template <class T>
  std::shared_ptr<T> Play(CFx kind, std::function<void()> done = nullptr) {
    return mgr->Play<T>(kind, "Effects/EF_Dagger", engine::Vector3::zero(), nullptr, engine::Vector3::one(),
                        std::move(done), nullptr, 0.5f, {1, 2, 3, 4});
  }
  Combat combat;
  GContentsEffectMgr* mgr = nullptr;
};

TEST_F(GContentsEffectMgrTest, NothingIsMadeAheadAndKindNoneGivesNothing) {
  EXPECT_EQ(combat.made, 0);
  EXPECT_EQ(mgr->m_Pool.GetUnuseItemCount(), 0);
  m_console->Clear();
  EXPECT_EQ(Play<GContent_Movementer>(CFx::None), nullptr);
  EXPECT_FALSE(m_console->Contains(engine::LogLevel::Warning, "DEfault not Correct"));
  EXPECT_EQ(Play<GContent_Movementer>(static_cast<CFx>(7)), nullptr);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "DEfault not Correct"));
  EXPECT_EQ(combat.made, 0);
}

TEST_F(GContentsEffectMgrTest, AFlightIsBegunAndAnsweredOnlyAsItsOwnType) {
  auto dagger = Play<FrostDagger>(CFx::FrostBlade);
  ASSERT_NE(dagger, nullptr);
  EXPECT_EQ(dagger->begun, "Effects/EF_Dagger");
  EXPECT_FLOAT_EQ(dagger->wait, 0.5f);
  EXPECT_EQ(dagger->CustomData, (engine::Vector4{1, 2, 3, 4}));
  // Asked for as the other type: begun all the same, but not answered.
  EXPECT_EQ(Play<Looting>(CFx::FrostBlade), nullptr);
  EXPECT_EQ(mgr->m_Pool.GetUseItemCount(), 2);
  // A flight given back serves whatever kind is asked next.
  EXPECT_TRUE(mgr->Destroy(dagger));
  EXPECT_FALSE(mgr->Destroy(dagger));
  EXPECT_EQ(Play<FrostDagger>(CFx::Looting), dagger);
  EXPECT_EQ(combat.made, 2);
}

TEST_F(GContentsEffectMgrTest, TheCallbackRunsWhenTheLastPieceArrivesAndForEveryLaterOne) {
  int done = 0;
  auto flight = Play<Looting>(CFx::Looting, [&] { ++done; });
  ASSERT_NE(flight, nullptr);
  flight->CompleteFunc(nullptr, nullptr);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(flight->GetRemainCnt(), 1);
  flight->CompleteFunc(nullptr, nullptr);
  EXPECT_EQ(done, 1);
  flight->CompleteFunc(nullptr, nullptr);
  EXPECT_EQ(done, 2);
  EXPECT_TRUE(mgr->IsExpired(flight));
}

TEST_F(GContentsEffectMgrTest, ThePreloadPreparesTheLootFlightWhichStaysOut) {
  mgr->PreLoad();
  ASSERT_EQ(mgr->m_Pool.GetUseItemCount(), 1);
  auto loot = std::dynamic_pointer_cast<Looting>(mgr->m_Pool.GetUseItems().front());
  ASSERT_NE(loot, nullptr);
  EXPECT_EQ(loot->preloaded, mgr->m_LootFX);
  EXPECT_NE(mgr->m_LootFX.find("EF_Mon_RootingSoul"), std::string::npos);
}

}  // namespace
