// A projectile's flight segments: the shot (start, end, time), the wait before
// a flight, the next segment by hand or by itself, the segment that follows an
// object after arrival, and a projectile freed while it waits.

#include "combat/projectiles/GProjectile.h"

#include <gtest/gtest.h>

#include "ProjectileTest.h"
#include "combat/flight/GTweenerMgr.h"
#include "combat/projectiles/GMovementExtension.h"
#include "combat/projectiles/GProjectileCtrl.h"
#include "combat/projectiles/GProjectileMgr.h"
#include "combat/projectiles/GProjectile_LootingFx.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace {

using engine::Vector3;
using E = GMovementExtension;
using Type = GProjectile::eType;

// Projectiles come from the manager, while the flight manager's count tells which of them are
// really moving: one that still waits before its flight is not counted there.
class GProjectileTest : public projectiletest::ProjectileTest {
 protected:
  void SetUp() override {
    ProjectileTest::SetUp();
    PutEffect("EF_Bolt");
    mgr = GProjectileMgr::Get();
    flights = GTweenerMgr::Get();
  }
  // Allocated but not configured: each test fills in the segment and fires it.
  GProjectile* Bolt() { return mgr->Allocate<GProjectile>("Effects/EF_Bolt", Vector3::one(), Type::Common); }
  GProjectileMgr* mgr = nullptr;
  GTweenerMgr* flights = nullptr;
};

TEST_F(GProjectileTest, TheTimeOfASegmentIsMeasuredOnTheGroundFromTheOwnerOrInSpaceFromTheObject) {
  GProjectile* p = Bolt();
  ASSERT_NE(p, nullptr);
  GProjectileCtrl* ctrl = p->CurCtrl;
  ctrl->Datas.Speed = 10;
  // Without an owner the full distance from the object at the origin counts: sqrt(9 + 25 + 16) =
  // 7.071, divided by speed 10.
  EXPECT_NEAR(ctrl->CalculateTime({3, 5, 4}), 0.7071068f, 1e-5f);
  ctrl->Datas.SetOwner(Object(Vector3::zero()), Vector3::zero());
  // With an owner the height is left out: sqrt(9 + 16) = 5, so 0.5 s at speed 10.
  EXPECT_FLOAT_EQ(ctrl->CalculateTime({3, 5, 4}), 0.5f);
}

TEST_F(GProjectileTest, AShotPlacesAndTurnsTheObjectAndTheFlightLeavesOnALaterFrame) {
  GProjectile* p = Bolt();
  E::OnShoted(E::SetBaseData(p, eEaseType::Linear, 10, {0, 0, 0}, {0, 0, 10}, {}, nullptr, true));
  EXPECT_TRUE(p->IsStart);
  EXPECT_EQ(p->ShotedCtrl, p->CurCtrl);
  EXPECT_EQ(PosOf(p), Vector3(0, 0, 0));
  // The object is turned towards the end point by the shot itself, before it starts to move.
  EXPECT_EQ(p->ResourceGo->transform()->forward(), Vector3(0, 0, 1));
  EXPECT_FLOAT_EQ(p->CurCtrl->Duration, 1.0f);
  EXPECT_EQ(p->CurCtrl->EndPos, Vector3(0, 0, 10));
  // A wait of 0 still ends in a later frame: hidden and not flying until then.
  EXPECT_EQ(flights->Count(), 0u);
  EXPECT_FALSE(p->ResourceGo->activeSelf());
  Frames(1);
  EXPECT_EQ(flights->Count(), 1u);
  EXPECT_TRUE(p->ResourceGo->activeSelf());
  // A frame is a step of 0.1 s, so the flight of 1 s takes 10 frames and the removal adds one.
  EXPECT_EQ(FramesUntil([&] { return !IsLive(p); }, 30), 11);  // arrives at 1 s, removed the frame after
}

TEST_F(GProjectileTest, ASecondStartOfAOneSegmentProjectileFindsNoNextShot) {
  GProjectile* p = Bolt();
  E::SetBaseData(p, eEaseType::Linear, 10, {}, {1, 0, 0}, {}, nullptr, true);
  // The first Start fires the current segment. A second one looks for the segment after it, and
  // this kind has none.
  EXPECT_TRUE(p->Start());
  m_console->Clear();
  EXPECT_FALSE(p->Start());
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "NextShot is Empty"));
  // The failed attempt leaves the segment that was already fired in place.
  EXPECT_EQ(p->ShotedCtrl, p->CurCtrl);
  // A projectile that has been given back has no current segment either, so this stands for
  // starting one that is over.
  p->CurCtrl = nullptr;
  EXPECT_FALSE(p->Start());
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Don't Try Shot. It was arleady End"));
}

TEST_F(GProjectileTest, ASegmentThatAsksForItShootsTheNextOneByItself) {
  PutEffect("EF_Spark");
  auto* p = mgr->Allocate<GProjectile_LootingFx>("Effects/EF_Spark", Vector3::one(), Type::LootingFx);
  ASSERT_NE(p, nullptr);
  E::SetBaseData(p, eEaseType::Linear, 10, {0, 0, 0}, {2, 0, 0}, {}, nullptr, true);
  // Set on the current segment, the first leg, since that is the one that has to trigger the next.
  E::SetAutoNextShot(p, true, true);
  // With automatic removal left on, the end of the first leg would finish the projectile before
  // the second could be flown.
  E::SetAutoRemove(p, false, true);
  E::SetBaseData(p, eEaseType::Linear, 10, Vector3::zero(), {2, 0, 2}, {}, nullptr, false);
  // The start given above, the origin, is not used: with this switch the leg begins where the
  // object is then, at (2, 0, 0).
  p->SearchCtrl(1)->Datas.SetUseCurTrans(true);
  E::OnShoted(p);
  GProjectileCtrl* first = p->SearchCtrl(0);
  GProjectileCtrl* second = p->SearchCtrl(1);
  // The first leg ends, and the projectile's step of the same frame shoots the next.
  ASSERT_GT(FramesUntil([&] { return first->Datas.IsEnded; }), 0);
  // No frame is lost between the legs: the end of one and the shot of the next fall into the same
  // frame.
  EXPECT_EQ(p->ShotedCtrl, second);
  EXPECT_TRUE(first->Datas.IsPlaying);  // it does not remove itself
  EXPECT_EQ(PosOf(p), Vector3(2, 0, 0));
  ASSERT_GT(FramesUntil([&] { return second->Datas.IsEnded; }), 0);
  EXPECT_EQ(PosOf(p), Vector3(2, 0, 2));
  // The second leg keeps the default automatic removal, so its end stops the projectile as a
  // whole.
  EXPECT_FALSE(p->IsPlaying);  // stopped in the same frame's step
  EXPECT_TRUE(IsLive(p));
  Frames(1);
  EXPECT_FALSE(IsLive(p));
}

TEST_F(GProjectileTest, ASegmentWithAFollowTargetStaysGluedToItAfterArrival) {
  engine::GameObject* socket = Object({5, 1, 0}, "Socket");
  GProjectile* p = Bolt();
  E::SetBaseData(p, eEaseType::Linear, 10, {0, 0, 0}, {0, 0, 0}, {}, nullptr, true);
  // The end now comes from the socket and replaces the end point given to SetBaseData.
  E::SetTarget(p, socket, Vector3::zero(), true);
  // Following begins after the arrival, so the projectile must not be removed when it gets there.
  E::SetAutoRemove(p, false, true);
  E::SetFollowTargetInLateUpdate(p, socket, true);
  E::OnShoted(p);
  ASSERT_GT(FramesUntil([&] { return p->CurCtrl->Datas.IsEnded; }), 0);
  for (int i = 1; i <= 5; ++i) {
    // Each round moves the socket by 1 unit and turns it by 10 degrees. At i = 3 it stands at (8,
    // 1, 0), turned by 30 degrees, and one frame is enough for the projectile to match.
    socket->transform()->SetPosition({5.0f + i, 1, 0});
    socket->transform()->SetRotation(engine::Quaternion::AngleAxis(10.0f * i, Vector3::up()));
    Frames(1);
    EXPECT_EQ(PosOf(p), socket->transform()->position());
    EXPECT_EQ(p->ResourceGo->transform()->rotation(), socket->transform()->rotation());
  }
  EXPECT_TRUE(IsLive(p));
  EXPECT_TRUE(p->IsPlaying);
}

TEST_F(GProjectileTest, AProjectileFreedWhileItWaitsNeverFliesThatShot) {
  GProjectile* p = Bolt();
  E::SetBaseData(p, eEaseType::Linear, 10, {0, 0, 0}, {10, 0, 0}, {}, nullptr, true);
  // A wait of 1 s keeps the shot from leaving during the two frames (0.2 s) before the removal.
  E::SetPreInterval(p, 1.0f, true, true);
  E::OnShoted(p);
  Frames(2);
  mgr->Remove(p);
  // The same object comes back for the next missile, which leaves at once.
  GProjectile* again = Bolt();
  // Getting the same object is the point of the test: the old wait belongs to a projectile that is
  // in use again and must not act on it.
  ASSERT_EQ(again, p);
  E::OnShoted(E::SetBaseData(again, eEaseType::Linear, 1, {0, 0, 0}, {0, 0, 10}, {}, nullptr, true));
  m_console->Clear();
  // The highest number of flights seen in any frame. The old wait would run out about 8 frames
  // into the loop and show up as a second flight.
  size_t most = 0;
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    most = std::max(most, flights->Count());
  }
  EXPECT_EQ(most, 1u);
  EXPECT_FALSE(m_console->Contains(engine::LogLevel::Warning, "Datas's Actor is Null"));
  // The first of the 20 frames ends the wait of 0, and the other 19 fly 0.1 units each at speed 1.
  EXPECT_NEAR(PosOf(again).z, 1.9f, 1e-3f);
  // The cancelled shot went along x, so any movement there would come from it.
  EXPECT_EQ(PosOf(again).x, 0.0f);
}

TEST_F(GProjectileTest, AReusedProjectileLeftUnconfiguredIsNotShotAndGoes) {
  GProjectile* p = Bolt();
  // The pointer alone cannot tell two allocations of a pooled object apart, so a holder keeps this
  // number and asks with both.
  const uint32_t kept = p->AllocSerial;  // what its first holder keeps
  EXPECT_TRUE(mgr->IsLive(p, kept));
  mgr->Remove(p);
  GProjectile* again = Bolt();
  ASSERT_EQ(again, p);
  // The same object, another allocation: the first holder's is over.
  EXPECT_FALSE(mgr->IsLive(p, kept));
  EXPECT_TRUE(mgr->IsLive(again, again->AllocSerial));
  // The reset on removal cleared the actor, and without one the segment refuses to be shot.
  EXPECT_EQ(again->CurCtrl->Datas.Actor, nullptr);
  EXPECT_FALSE(again->CurCtrl->Shot());
  E::OnShoted(again);
  Frames(1);
  // The refused shot follows the usual end: stopped in one frame, taken out by the manager in the
  // next, without a flight in between.
  EXPECT_FALSE(again->IsPlaying);
  Frames(1);
  EXPECT_FALSE(IsLive(again));
  EXPECT_EQ(flights->Count(), 0u);
}

TEST_F(GProjectileTest, TheLibraryDriverFliesAStraightSegmentOverItsDurationAndRefusesPaths) {
  GProjectile* p = Bolt();
  int arrivals = 0;
  E::SetBaseData(p, eEaseType::Linear, 10, {0, 0, 0}, {0, 0, 5}, {}, [&](GProjectile*, const std::any&) { ++arrivals; },
                 true);
  GProjectileCtrl* ctrl = p->CurCtrl;
  // End and duration are filled in by hand, because starting the coroutine directly skips the shot
  // that would work them out. The 0.5 s match 5 units at speed 10.
  ctrl->EndPos = {0, 0, 5};
  ctrl->Duration = 0.5f;
  mgr->StartCoroutine(ctrl->PreintervalDo(0));
  Frames(4);
  EXPECT_GT(PosOf(p).z, 0.0f);
  EXPECT_LT(PosOf(p).z, 5.0f);
  // Eight frames in all are 0.8 s, well past the 0.5 s of the flight.
  Frames(4);
  EXPECT_EQ(PosOf(p), Vector3(0, 0, 5));
  EXPECT_EQ(arrivals, 1);
  EXPECT_TRUE(ctrl->Datas.IsEnded);
  EXPECT_FALSE(ctrl->Datas.IsPlaying);
  // This driver moves the object without the flight manager, so nothing is counted there even
  // though the projectile flew.
  EXPECT_EQ(flights->Count(), 0u);

  GProjectile* arc = Bolt();
  E::SetFixedPath(arc, 0, 0.5f, 2, 0.5f, ePathType::CatmullRom, 10, true);
  E::SetBaseData(arc, eEaseType::Linear, 10, {}, {0, 0, 5}, {}, nullptr, true);
  mgr->StartCoroutine(arc->CurCtrl->PreintervalDo(0));
  Frames(1);
  // A segment with a path is turned down by this driver, which reports it through this field
  // instead of flying a straight line.
  EXPECT_FALSE(arc->CurCtrl->IsSucessed);
}

}  // namespace
