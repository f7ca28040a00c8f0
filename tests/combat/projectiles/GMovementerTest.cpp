// The movers: the frost-blade daggers kept in their slots around a magician
// and fired from, and the loot-soul bursts that home in on a target and report
// once their last spark is home.

#include "combat/projectiles/GMovementer_FrostDagger.h"

#include <gtest/gtest.h>

#include <set>

#include "ProjectileTest.h"
#include "combat/projectiles/GMovementer_LootingFx.h"
#include "combat/projectiles/GProjectileCtrl.h"
#include "combat/projectiles/GProjectileMgr.h"
#include "combat/projectiles/GProjectile_FrostDagger.h"
#include "combat/projectiles/GProjectile_LootingFx.h"
#include "core/GUtil_Random.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "presentation/effects/GContentsEffectMgr.h"
#include "world/players/GOtherPlayer.h"

namespace {

using engine::Vector3;
using Type = GProjectile::eType;

// Movers are played through the effect manager, while the projectiles they launch are looked up in
// the projectile manager's live list. Comparing the mover's own lists with that live list is how
// most checks here work.
class GMovementerTest : public projectiletest::ProjectileTest {
 protected:
  void SetUp() override {
    ProjectileTest::SetUp();
    // The prefabs have to exist before a mover is played, because the paths given to Play refer to
    // them.
    PutEffect("EF_Dagger");
    PutEffect("EF_Soul");
    mgr = GProjectileMgr::Get();
  }
  // The mover starts without daggers; a later Update(n) tells it how many to hold. The owner is
  // the object whose sockets the daggers take.
  std::shared_ptr<GMovementer_FrostDagger> Daggers(engine::GameObject* owner) {
    return GContentsEffectMgr::Get()->Play<GMovementer_FrostDagger>(
        CFx::FrostBlade, "Effects/EF_Dagger", Vector3::zero(), nullptr, Vector3::one(), nullptr, owner, 0, {});
  }
  // Unlike the daggers, a burst has no owner but a target to home in on and a callback for its
  // end. Its sparks are launched by Play itself.
  std::shared_ptr<GMovementer_LootingFx> Loot(const Vector3& from, engine::GameObject* target,
                                              std::function<void()> done = nullptr) {
    return GContentsEffectMgr::Get()->Play<GMovementer_LootingFx>(CFx::Looting, "Effects/EF_Soul", from, target,
                                                                  Vector3::one(), std::move(done), nullptr, 0, {});
  }
  // The order is by age, oldest first, and not by slot number.
  static std::vector<int32_t> Slots(const GMovementer_FrostDagger& d) { return {d.m_Index.begin(), d.m_Index.end()}; }
  // Live entries hold base pointers, so the kind is found by dynamic_cast. Any type other than
  // Skill_FrostDagger is counted as loot sparks.
  size_t Live(Type type) const {
    size_t n = 0;
    for (const auto& live : mgr->GetDatas())
      if (type == Type::Skill_FrostDagger ? dynamic_cast<GProjectile_FrostDagger*>(live.projectile.get()) != nullptr
                                          : dynamic_cast<GProjectile_LootingFx*>(live.projectile.get()) != nullptr)
        ++n;
    return n;
  }
  GProjectileMgr* mgr = nullptr;
};

TEST_F(GMovementerTest, DaggersTakeTheLowestFreeSlotsAndLeaveOldestFirst) {
  GOtherPlayer* magician = Player(Type_Job::Magician);
  auto daggers = Daggers(magician->gameObject());
  ASSERT_NE(daggers, nullptr);
  daggers->Update(3);
  EXPECT_EQ(Slots(*daggers), (std::vector<int32_t>{0, 1, 2}));
  for (size_t i = 0; i < 3; ++i) {
    auto* dagger = daggers->m_Data[i].projectile;
    // The four sockets follow each other in the enum, so slot i belongs to FrostBlade01 + i.
    const auto socket = static_cast<Type_Socket>(static_cast<int32_t>(Type_Socket::FrostBlade01) + static_cast<int32_t>(i));
    EXPECT_EQ(dagger->CurCtrl->FollowTarget.Get(), magician->GetSocketObj(socket)) << i;
  }
  // Remembered before the count drops, to prove that the survivor is the same dagger and not a new
  // one.
  GProjectile_FrostDagger* third = daggers->m_Data[2].projectile;
  daggers->Update(1);
  // Going from 3 to 1 removes the two oldest, slots 0 and 1. The youngest keeps slot 2 and does
  // not move down.
  EXPECT_EQ(Slots(*daggers), (std::vector<int32_t>{2}));
  EXPECT_EQ(daggers->m_Data.front().projectile, third);
  EXPECT_EQ(Live(Type::Skill_FrostDagger), 1u);
  daggers->Update(2);
  // The new dagger takes the lowest free slot, 0, but joins at the back of the list, because the
  // list is kept by age.
  EXPECT_EQ(Slots(*daggers), (std::vector<int32_t>{2, 0}));
  // Asking for the number already held must neither add nor replace a dagger.
  daggers->Update(2);
  EXPECT_EQ(Slots(*daggers), (std::vector<int32_t>{2, 0}));
  EXPECT_EQ(Live(Type::Skill_FrostDagger), 2u);
  // A negative count works like zero and clears all of them.
  daggers->Update(-1);
  EXPECT_TRUE(daggers->m_Data.empty());
  EXPECT_EQ(Live(Type::Skill_FrostDagger), 0u);
}

TEST_F(GMovementerTest, MoreDaggersThanSlotsFillTheFourAndWarnOnce) {
  auto daggers = Daggers(Player(Type_Job::Magician)->gameObject());
  m_console->Clear();
  // Two daggers too many are asked for. The mover fills slots 0 to 3 and stops at the first
  // refusal, so one warning is expected and not two.
  daggers->Update(6);
  EXPECT_EQ(Slots(*daggers), (std::vector<int32_t>{0, 1, 2, 3}));
  size_t full = 0;
  // The comparison yields 0 or 1, so adding it counts the lines that contain the text.
  for (const auto& line : m_console->lines()) full += line.text.find("Projectile is Full") != std::string::npos;
  EXPECT_EQ(full, 1u);
}

TEST_F(GMovementerTest, ADaggerSpringsFromTheChestToItsSocketAndHoversThere) {
  GOtherPlayer* magician = Player(Type_Job::Magician);
  auto daggers = Daggers(magician->gameObject());
  daggers->Update(1);
  GProjectile_FrostDagger* dagger = daggers->m_Data.front().projectile;
  // Checked before any frame runs: placing the dagger at the chest belongs to the launch, not to
  // the flight.
  EXPECT_EQ(PosOf(dagger), magician->GetSocketWorldPos(Type_Socket::Chest));
  engine::GameObject* socket = magician->GetSocketObj(Type_Socket::FrostBlade01);
  ASSERT_GT(FramesUntil([&] { return dagger->CurCtrl->Datas.IsEnded; }), 0);
  // One more frame after the arrival lets the follow step put the dagger exactly on its socket.
  Frames(1);
  EXPECT_EQ(PosOf(dagger), socket->transform()->position());
  // The magician is moved, not the socket. The dagger has to take over the position and the turn
  // that the socket gets from its owner.
  magician->transform()->SetPosition({3, 0, 3});
  magician->transform()->SetRotation(engine::Quaternion::AngleAxis(45, Vector3::up()));
  Frames(1);
  EXPECT_EQ(PosOf(dagger), socket->transform()->position());
  EXPECT_EQ(dagger->ResourceGo->transform()->rotation(), socket->transform()->rotation());
  // Reaching the socket ends the flight but must not remove the dagger, however long it hovers.
  Frames(20);
  EXPECT_TRUE(IsLive(dagger));
}

TEST_F(GMovementerTest, AShotFliesFromTheOldestDaggerAndLeavesEveryDaggerHovering) {
  GOtherPlayer* magician = Player(Type_Job::Magician);
  auto daggers = Daggers(magician->gameObject());
  // With no dagger to fire from, the call still returns true but launches nothing.
  EXPECT_TRUE(daggers->Shot({0, 0, 10}, 10, nullptr, {}));
  EXPECT_TRUE(mgr->GetDatas().empty());
  daggers->Update(2);
  // Time for the daggers to leave the chest, so that the start of the shot can be told from the
  // place where they sprang up.
  Frames(10);
  const Vector3 oldest = PosOf(daggers->m_Data.front().projectile);
  EXPECT_TRUE(daggers->Shot({0, 0, 10}, 10, nullptr, {}));
  // Two daggers and one missile. The newest allocation is at the back of the live list, which is
  // how the missile is found next.
  ASSERT_EQ(mgr->GetDatas().size(), 3u);
  GProjectile* missile = mgr->GetDatas().back().projectile.get();
  EXPECT_EQ(PosOf(missile), oldest);
  EXPECT_TRUE(missile->CurCtrl->Datas.HasFlags(eMovementFlag::Curve | eMovementFlag::StartObj));
  // A shot does not use up the dagger it starts from.
  EXPECT_EQ(daggers->m_Data.size(), 2u);
  ASSERT_GT(FramesUntil([&] { return !IsLive(missile); }, 100), 0);
  EXPECT_EQ(Live(Type::Skill_FrostDagger), 2u);
}

TEST_F(GMovementerTest, DaggersNeedAMagicianOwnerAndASlotOfTheFour) {
  auto ownerless = Daggers(nullptr);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "FrostDagger Needs Owner."));
  // Without an owner no slot can be taken, so even the first dagger is refused with the message
  // for a full mover.
  ownerless->Update(1);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Projectile is Full"));

  GOtherPlayer* warrior = Player(Type_Job::Warrior);
  // A warrior gets past the owner check: the dagger is allocated and listed, but its setup is
  // refused, leaving it without a follow target and without an end object.
  auto daggers = Daggers(warrior->gameObject());
  m_console->Clear();
  daggers->Update(1);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Only Magician Can Use FrostDagger."));
  GProjectile_FrostDagger* dagger = daggers->m_Data.front().projectile;
  EXPECT_EQ(dagger->CurCtrl->FollowTarget.Get(), nullptr);
  EXPECT_FALSE(dagger->CurCtrl->Datas.HasFlags(eMovementFlag::EndObj));
  // Its unconfigured start ends it; the mover then leaves it alone.
  Frames(3);
  EXPECT_FALSE(IsLive(dagger));
  // The manager has already taken this dagger back while the mover was not told. Lowering the
  // count must not free it a second time.
  daggers->Update(0);
  EXPECT_TRUE(daggers->Shot({0, 0, 1}, 10, nullptr, {}));

  GOtherPlayer* magician = Player(Type_Job::Magician);
  // Allocated directly from the manager, so that the setup methods can be called with arguments
  // the mover would not pass.
  auto* spare = mgr->Allocate<GProjectile_FrostDagger>("Effects/EF_Dagger", Vector3::one(), Type::Skill_FrostDagger);
  m_console->Clear();
  // Slot numbers run from 0 to 3, so 4 is just past the end. This one call leaves both warnings
  // checked below.
  EXPECT_FALSE(spare->InitPhase0(4, 0, magician->gameObject()));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Frost Dagger's Index Range is 0~3."));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Does Owner Need Components????"));
  EXPECT_FALSE(spare->InitPhase0(0, 0, nullptr));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Need Owner"));
  EXPECT_FALSE(spare->InitPhase1(magician->gameObject(), nullptr, {}));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Projectile FrostDagger had no Ctrls."));
}

TEST_F(GMovementerTest, ALootBurstLaunchesOneToThreeSparks) {
  engine::GameObject* target = Object({0, 0, 0});
  std::set<int32_t> seen;
  // The size of a burst is random. Fixed seeds make the run repeatable, and 30 of them are enough
  // for each size to turn up.
  for (unsigned seed = 1; seed <= 30; ++seed) {
    // Seeded before the burst is played, since the number of sparks is drawn at launch.
    GUtil::m_random().seed(seed);
    auto loot = Loot({5, 0, 5}, target);
    ASSERT_NE(loot, nullptr);
    EXPECT_GE(loot->TotalCnt, 1);
    EXPECT_LE(loot->TotalCnt, 3);
    EXPECT_EQ(Live(Type::LootingFx), static_cast<size_t>(loot->TotalCnt));
    EXPECT_EQ(loot->GetRemainCnt(), loot->TotalCnt);
    seen.insert(loot->TotalCnt);
    // Sparks of this round would otherwise be counted as live in the next one.
    mgr->RemoveAll();
  }
  EXPECT_EQ(seen, (std::set<int32_t>{1, 2, 3}));
}

TEST_F(GMovementerTest, SparksArcOutByTheirIndexThenHomeInAndTheLastOneReports) {
  engine::GameObject* target = Object({0, 1, 0}, "Target");
  const Vector3 from(5, 0, 5);
  // Three sparks for certain: a seed whose burst has three.
  std::shared_ptr<GMovementer_LootingFx> loot;
  int done = 0;
  // Bursts of another size are thrown away and the next seed is tried. They share the counter,
  // which works because RemoveAll ends flights without calling back.
  for (unsigned seed = 1; !loot || loot->TotalCnt != 3; ++seed) {
    mgr->RemoveAll();
    GUtil::m_random().seed(seed);
    loot = Loot(from, target, [&] { ++done; });
  }
  // Indexed by spark: the distance from the launch point to the end of the first leg, and the
  // height of its arc. Later sparks fly farther and higher, from 1 to 1.5 units for the first up
  // to 2.5 to 4 for the third.
  const struct {
    float rangeMin, rangeMax, height;
  } bursts[] = {{1.0f, 1.5f, 0.9f}, {2.0f, 2.5f, 1.5f}, {2.5f, 4.0f, 2.5f}};
  std::vector<GProjectile_LootingFx*> sparks(loot->m_Data.begin(), loot->m_Data.end());
  ASSERT_EQ(sparks.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const GMovementData& burst = sparks[i]->SearchCtrl(0)->Datas;
    const float range = Vector3::Distance(burst.EndPos, from);
    EXPECT_GE(range, bursts[i].rangeMin) << i;
    EXPECT_LT(range, bursts[i].rangeMax) << i;
    EXPECT_FLOAT_EQ(burst.PathOffset.y, bursts[i].height) << i;
    // The first leg hands over to the second by itself, and the second is the one aimed at the
    // target.
    EXPECT_TRUE(burst.IsAutoNextShot);
    EXPECT_EQ(sparks[i]->SearchCtrl(1)->Datas.Target.Get(), target);
  }
  EXPECT_GT(FramesUntil([&] { return Live(Type::LootingFx) == 0; }, 200), 0);
  // One report for the whole burst, not one for each of the three sparks.
  EXPECT_EQ(done, 1);
  EXPECT_EQ(loot->GetRemainCnt(), 0);
}

TEST_F(GMovementerTest, SparksWhoseTargetGoesOnTheWayHomeEndWithoutReportingAndGo) {
  engine::GameObject* target = Object({0, 1, 0}, "Target");
  int done = 0;
  auto loot = Loot({5, 0, 5}, target, [&] { ++done; });
  std::vector<GProjectile_LootingFx*> sparks(loot->m_Data.begin(), loot->m_Data.end());
  // True once all sparks have been shot on their second leg and the wait before it is over, so
  // that the target vanishes in mid-flight and not during a wait.
  auto homing = [&] {
    for (GProjectile_LootingFx* spark : sparks)
      if (spark->ShotedCtrl != spark->SearchCtrl(1) || spark->SearchCtrl(1)->m_Coroutine) return false;
    return true;
  };
  ASSERT_GT(FramesUntil(homing, 100), 0);
  // Destroyed at once and not at the end of the frame, so the very next step already finds the
  // target gone.
  engine::Object::DestroyImmediate(target);
  // Two frames: in the first the flight notices the loss and stops, in the second the manager
  // removes the stopped spark.
  EXPECT_EQ(FramesUntil([&] { return Live(Type::LootingFx) == 0; }, 3), 2);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Target is Empty!!!!!!!!!!!!!. "));
  EXPECT_EQ(done, 0);
}

}  // namespace
