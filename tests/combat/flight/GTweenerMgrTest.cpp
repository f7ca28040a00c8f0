// The flight engine over fixed frame times: straight flights to points and
// to live objects, curved flights by speed and by duration, arrival, the
// frame after it, and flights that cannot go on.

#include "combat/flight/GTweenerMgr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "combat/flight/GTweener_Common.h"
#include "combat/flight/GTweener_Curve.h"
#include "combat/projectiles/GProjectileCtrl.h"
#include "combat/projectiles/GProjectile_Common.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationCurve.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;

// A projectile made by hand around a resource object, with its one segment's data.
struct Missile {
  std::shared_ptr<GProjectile_Common> projectile = std::make_shared<GProjectile_Common>();
  engine::GameObject* go = nullptr;
  // Reaches into the projectile's first segment, so Create must have succeeded before. The result
  // is a reference: what a test sets here is what the flight reads.
  GMovementData& data() const { return projectile->Ctrls.front()->Datas; }
  Vector3 pos() const { return go->transform()->position(); }
};

// Flies hand-made missiles through the manager with chosen frame times. Make prepares the data,
// Fly or FlyCurve adds a flight on it, Step moves it, and the tests read position, flags and the
// arrival count.
class GTweenerMgrTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    EnableLog();
    flights = GTweenerMgr::Get();
    ASSERT_NE(flights, nullptr);
  }
  Missile Make(const Vector3& at, float speed, const Vector3& end, eEaseType ease = eEaseType::Linear) {
    Missile m;
    m.go = engine::GameObject::Create("Missile");
    m.go->transform()->SetPosition(at);
    EXPECT_TRUE(m.projectile->Create(GProjectile::eType::Common, std::any(m.go)));
    m.projectile->OnAllocItem(m.go);
    // The callback counts into the fixture, not the missile, so arrivals sums over all missiles of
    // a test that keep this callback.
    m.data().SetBaseData(m.projectile.get(), ease, speed, at, end, std::any(), [this](GProjectile*, const std::any&) {
      ++arrivals;
    });
    // Set by hand so that a test can see whether the end of the flight clears it.
    m.data().IsPlaying = true;
    return m;
  }
  // The flight keeps a pointer to the missile's data, not a copy, so the missile has to live as
  // long as the flight is stepped.
  GTweener* Fly(const Missile& m) { return flights->Add(std::make_unique<GTweener_Common>(&m.data())); }
  GTweener_Curve* FlyCurve(const Missile& m) {
    return static_cast<GTweener_Curve*>(flights->Add(std::make_unique<GTweener_Curve>(&m.data(), kDt)));
  }
  engine::GameObject* Object(const Vector3& at) {
    engine::GameObject* go = engine::GameObject::Create("Object");
    go->transform()->SetPosition(at);
    return go;
  }
  // Frames of kDt until the flight's data has ended; the number of frames.
  int FramesToEnd(const Missile& m, int limit = 200) {
    // Steps first and checks afterwards, so the count starts at 1. A flight of 1 s in frames of
    // 0.25 s gives 4; -1 means that the limit ran out.
    for (int frame = 1; frame <= limit; ++frame) {
      Step(1, kDt);
      if (m.data().IsEnded) return frame;
    }
    return -1;
  }

  // A quarter is exact in binary, so four frames add up to exactly 1 s and the tests can count on
  // the frame of arrival.
  static constexpr float kDt = 0.25f;
  GTweenerMgr* flights = nullptr;
  int arrivals = 0;
};

TEST_F(GTweenerMgrTest, AOneSecondFlightIsHalfWayAtHalfASecondAndArrivesOnItsEnd) {
  Missile m = Make({0, 0, 0}, 10, {10, 0, 0});
  GTweener* flight = Fly(m);
  // Distance over speed: 10 units at 10 per second make 1 s.
  EXPECT_FLOAT_EQ(flight->m_CalcTime, 1.0f);
  Step(2, kDt);
  EXPECT_EQ(m.pos(), Vector3(5, 0, 0));
  EXPECT_EQ(m.go->transform()->forward(), Vector3(1, 0, 0));
  EXPECT_EQ(arrivals, 0);
  Step(2, kDt);
  EXPECT_TRUE(m.data().IsEnded);
  EXPECT_FALSE(m.data().IsPlaying);  // CompleteRemove by default
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(m.pos(), Vector3(10, 0, 0));
}

TEST_F(GTweenerMgrTest, TheTimeLimitEndsAFlightWhoseEaseNeverGetsThere) {
  // The curve gives 0.5 at any time, which holds the missile at x = 5, far from its end, so only
  // the time limit can stop it.
  const engine::AnimationCurve half = engine::AnimationCurve::Constant(0, 1, 0.5f);
  Missile m = Make({0, 0, 0}, 10, {10, 0, 0});
  m.data().SetEaseCustom(&half);
  Fly(m);
  // Elapsed 0.3, 0.6, 0.9 go on; 1.2 is past the limit of 1 s.
  for (int frame = 1; frame <= 3; ++frame) {
    Step(1, 0.3f);
    ASSERT_FALSE(m.data().IsEnded) << frame;
  }
  Step(1, 0.3f);
  EXPECT_TRUE(m.data().IsEnded);
  EXPECT_EQ(m.pos(), Vector3(5, 0, 0));
}

TEST_F(GTweenerMgrTest, WithAnOwnerTheFlightStartsFromTheObjectAndIsTimedOnTheGround) {
  Missile m = Make({0, 0, 0}, 10, {10, 0, 0});
  // A start the flight must not use: from here the distance would be about 7.6 and the time 0.76
  // s.
  m.data().StartPos = {3, 3, 3};
  m.data().SetOwner(Object({0, 5, 0}), Vector3::zero());
  GTweener* flight = Fly(m);
  EXPECT_EQ(flight->m_OrigStartPos, Vector3(0, 0, 0));
  // The 10 units along x at speed 10. The slant from the owner at height 5 would be about 11.18
  // units, or 1.118 s, and would take a fifth frame.
  EXPECT_FLOAT_EQ(flight->m_CalcTime, 1.0f);
  EXPECT_EQ(FramesToEnd(m), 4);
}

TEST_F(GTweenerMgrTest, AFlightAtATargetSpeedsUpByItsBonusUpToEightyInAll) {
  Missile m = Make({0, 0, 0}, 10, Vector3::zero());
  m.data().SetTarget(Object({100000, 0, 0}), Vector3::zero()).SetAcceleration(0.5f);
  GTweener* flight = Fly(m);
  // A flight at a live object has no time limit, marked by -1.
  EXPECT_FLOAT_EQ(flight->m_CalcTime, -1.0f);
  Step(1, 0.1f);
  // The bonus grows before the move: 0.5 becomes 0.55 in a frame of 0.1 s, and 0.1 times 10.55
  // gives x = 1.055.
  EXPECT_NEAR(m.pos().x, 0.1f * (10 + 0.5f * (1 + 0.1f)), 1e-4f);
  float last = m.pos().x;
  // At 80 per second a frame covers at most 8 units, so all 301 frames stay below 2,410 of the
  // 100,000 and the flight cannot arrive during the test.
  for (int frame = 0; frame < 300; ++frame) {
    Step(1, 0.1f);
    EXPECT_LE(m.pos().x - last, 0.1f * 80 + 1e-3f);
    EXPECT_LE(m.data().Acceleration, 70.0f);
    last = m.pos().x;
  }
  EXPECT_FLOAT_EQ(m.data().Acceleration, 70.0f);
  EXPECT_FALSE(m.data().IsEnded);
}

TEST_F(GTweenerMgrTest, AFlightAtATargetLandsOnItInsteadOfSwingingAroundIt) {
  // Steps of 1/3 leave 0.17 short after nine frames: past the target and back
  // again the flight would never come within the arrival radius.
  Missile m = Make({0, 0, 0}, 10, Vector3::zero());
  m.data().SetTarget(Object({3.17f, 0, 0}), Vector3::zero());
  Fly(m);
  for (int frame = 1; frame <= 9; ++frame) {
    Step(1, 1.0f / 30);
    ASSERT_FALSE(m.data().IsEnded) << frame;
  }
  // The tenth step would carry the missile 0.333 over a gap of 0.17; it is put on the target
  // instead.
  Step(1, 1.0f / 30);
  EXPECT_TRUE(m.data().IsEnded);
  EXPECT_EQ(m.pos(), Vector3(3.17f, 0, 0));
  EXPECT_EQ(arrivals, 1);
}

TEST_F(GTweenerMgrTest, ACurvedFlightBySpeedEndsAtItsTimeLimitAndTheNextLegTakesOverWhereItIs) {
  Missile m = Make({0, 0, 0}, 10, {10, 0, 0});
  m.data().SetFixedPath(0, 0.5f, 6, 0.5f, ePathType::CatmullRom, 10);
  GTweener_Curve* flight = FlyCurve(m);
  EXPECT_EQ(flight->PathPos, Vector3(5, 6, 0));
  // The limit comes from the straight 10 units, not from the longer way over the point at height
  // 6. At speed 10 the missile is therefore still short of the end when its time is up.
  EXPECT_FLOAT_EQ(flight->m_CalcTime, 1.0f);
  bool rose = false;
  for (int frame = 1; frame <= 4; ++frame) {
    Step(1, kDt);
    rose = rose || m.pos().y > 0.5f;
    // The fourth frame brings the elapsed time to exactly 1 s, which is not yet past the limit.
    ASSERT_FALSE(m.data().IsEnded) << frame;
  }
  Step(1, kDt);  // elapsed 1.25 > 1
  EXPECT_TRUE(rose);
  EXPECT_TRUE(m.data().IsEnded);
  const Vector3 stop = m.pos();
  // ARRIVAL_OFFSET is compared with a squared distance, so no root is taken here.
  EXPECT_GT((Vector3(10, 0, 0) - stop).sqrMagnitude(), GTweener::ARRIVAL_OFFSET);

  Step(1, kDt);  // the ended flight goes
  EXPECT_EQ(flights->Count(), 0u);
  Missile& next = m;
  // The start given here is zero, but SetUseCurTrans makes the leg begin where the missile stands,
  // which the last check compares with stop.
  next.data().SetBaseData(next.projectile.get(), eEaseType::Linear, 10, Vector3::zero(), {10, 0, 0}, {}, nullptr)
      .SetUseCurTrans(true);
  next.data().IsEnded = false;
  GTweener* leg = Fly(next);
  EXPECT_EQ(leg->m_OrigStartPos, stop);
}

TEST_F(GTweenerMgrTest, ACurvedFlightByDurationArrivesWhenTheEaseReachesOne) {
  Missile m = Make({0, 0, 0}, 5, {10, 0, 0});  // a time limit of 2 s
  // The duration of 1 s sets the pace, so the flight arrives in the fourth frame, well inside its
  // limit of 2 s.
  m.data().SetFixedPath(0, 0.5f, 3, 0.5f, ePathType::CatmullRom, 10).SetDuration(1);
  FlyCurve(m);
  Step(2, kDt);
  EXPECT_GT(m.pos().y, 1.0f);
  EXPECT_FALSE(m.data().IsEnded);
  Step(2, kDt);
  EXPECT_TRUE(m.data().IsEnded);
  EXPECT_EQ(m.pos(), Vector3(10, 0, 0));
  EXPECT_EQ(arrivals, 1);
}

TEST_F(GTweenerMgrTest, WithoutCallbackOrAutoRemoveAFlightEndsAndTheDataKeepsPlaying) {
  Missile m = Make({0, 0, 0}, 10, {1, 0, 0});
  // Replaces the counting callback with none, so arrivals stays 0 although the missile gets there.
  // One unit at speed 10 takes 0.1 s, less than the first frame.
  m.data().SetCompletedFunc(nullptr, {}).SetAutoRemove(false);
  Fly(m);
  EXPECT_EQ(FramesToEnd(m), 1);
  EXPECT_TRUE(m.data().IsPlaying);
  EXPECT_EQ(arrivals, 0);
}

TEST_F(GTweenerMgrTest, AnEndedFlightIsNotSteppedAgainAndGoesOnTheNextFrame) {
  Missile m = Make({0, 0, 0}, 10, {10, 0, 0});
  Fly(m);
  ASSERT_EQ(FramesToEnd(m), 4);
  EXPECT_EQ(flights->Count(), 1u);
  // Moved away on purpose: another step of the ended flight would pull the missile back from x =
  // 50.
  m.go->transform()->SetPosition({50, 0, 0});
  Step(1, kDt);
  EXPECT_EQ(m.pos(), Vector3(50, 0, 0));
  EXPECT_EQ(flights->Count(), 0u);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(GTweenerMgrTest, RemovalsDropFlightsWithoutCallbacksAndIgnoreStrangers) {
  flights->RemoveAll();
  // The cast picks the overload for flights, as a plain nullptr would fit the one for objects as
  // well. Null, an object without a flight and an empty manager must all be accepted.
  flights->Remove(static_cast<GTweener*>(nullptr));
  flights->Remove(Object({0, 0, 0}));
  Missile a = Make({0, 0, 0}, 10, {10, 0, 0});
  Missile b = Make({0, 0, 0}, 10, {10, 0, 0});
  Fly(a);
  Fly(b);
  EXPECT_EQ(flights->Find(b.go)->Data, &b.data());
  flights->Remove(a.go);
  EXPECT_EQ(flights->Count(), 1u);
  flights->RemoveAll();
  EXPECT_EQ(flights->Count(), 0u);
  // Two seconds, twice the flight time, so a flight that was still alive would have arrived by
  // now.
  Step(8, kDt);
  EXPECT_EQ(arrivals, 0);
  EXPECT_FALSE(b.data().IsEnded);
}

// The mended cases: nothing to cover or no speed arrive on the first step,
// at the end (no NaN); a target that is gone ends the flight without arrival
// and lets an auto-removing projectile go.
TEST_F(GTweenerMgrTest, AFlightThatCannotBePacedArrivesOnItsFirstStep) {
  struct Case {
    Vector3 start, end;
    float speed;
  } cases[] = {{{0, 10, 0}, {0, 10, 0}, 10}, {{0, 0, 0}, {10, 0, 0}, 0}, {{0, 0, 0}, {10, 0, 0}, -5}};
  // By distance over speed the three rows would give 0 s, a division by zero and -2 s, none of
  // them a time to fly by.
  for (const Case& c : cases) {
    arrivals = 0;
    Missile m = Make(c.start, c.speed, c.end);
    Fly(m);
    EXPECT_EQ(FramesToEnd(m, 3), 1) << c.speed;
    EXPECT_FALSE(std::isnan(m.pos().x)) << c.speed;
    EXPECT_EQ(m.pos(), c.end) << c.speed;
    EXPECT_EQ(arrivals, 1) << c.speed;
    flights->RemoveAll();  // before the missile's data goes
  }
}

TEST_F(GTweenerMgrTest, AFlightWhoseTargetIsGoneEndsWithoutArrival) {
  for (bool autoRemove : {true, false}) {
    for (bool curved : {false, true}) {
      m_console->Clear();
      Missile m = Make({0, 0, 0}, 10, Vector3::zero());
      engine::GameObject* target = Object({10, 0, 0});
      m.data().SetTarget(target, Vector3::zero()).SetAutoRemove(autoRemove);
      if (curved) m.data().SetFixedPath(0, 0.5f, 2, 0.5f, ePathType::CatmullRom, 10);
      curved ? static_cast<GTweener*>(FlyCurve(m)) : Fly(m);
      // One frame with the target alive covers 2.5 of the 10 units on the straight way, so the
      // flight is under way when its target goes.
      Step(1, kDt);
      engine::Object::DestroyImmediate(target);
      Step(1, kDt);
      EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Target is Empty!!!!!!!!!!!!!. "));
      EXPECT_TRUE(m.data().IsEnded);
      // Auto-removal clears IsPlaying even though there was no arrival and no callback.
      EXPECT_EQ(m.data().IsPlaying, !autoRemove) << autoRemove << curved;
      EXPECT_EQ(arrivals, 0);
      flights->RemoveAll();
    }
  }
}

TEST_F(GTweenerMgrTest, AnArrivalMayRemoveFlightsWhileTheFrameWalksThem) {
  Missile first = Make({0, 0, 0}, 10, {1, 0, 0});
  Missile second = Make({0, 0, 0}, 10, {5, 0, 0});
  Missile third = Make({0, 0, 0}, 10, {5, 0, 0});
  // The first missile has 1 unit to go and arrives in the first frame. Its callback then removes
  // its own flight and one that has not had its turn.
  first.data().SetCompletedFunc([&](GProjectile*, const std::any&) { flights->Remove(first.go); flights->Remove(third.go); }, {});
  Fly(first);
  Fly(second);
  Fly(third);
  Step(1, kDt);
  EXPECT_FALSE(first.data().IsEnded);  // removed in its own callback: the data is left alone
  // The second flight must not be skipped when the one before it goes: 0.25 s at speed 10 makes
  // 2.5. The third is gone before its turn and stays at 0.
  EXPECT_EQ(second.pos(), Vector3(2.5f, 0, 0));
  EXPECT_EQ(third.pos(), Vector3(0, 0, 0));
  EXPECT_EQ(flights->Count(), 1u);
}

}  // namespace
