/*
 * Runs position shakes frame by frame and checks that they stay in range, fade, and finish or stop
 * properly. A shake builds its list of offsets when it begins, moves the target around its
 * starting position, and ends back on it unless it is killed first. TweenDriver advances the
 * shakes with each Step and drops those that are over.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/tween/ShakePositionTween.h"
#include "engine/tween/TweenDriver.h"
#include "support/EngineTest.h"

using namespace engine;

class ShakePositionTweenTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A fixed seed gives the same random shake on each run, so a failure can be repeated.
    Random::InitState(7);
    m_target = GameObject::Create("unit")->transform();
    // Away from the origin, so returning to the start cannot be confused with being reset to zero.
    m_target->SetLocalPosition({1, 2, 3});
  }
  Transform* m_target = nullptr;
};

TEST_F(ShakePositionTweenTest, AShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
  auto shake = ShakePositionTween::Start(m_target, 1.0f, {0.5f, 0.2f, 0}, 10, 90, false, true);
  int completed = 0;
  shake->onComplete = [&] { ++completed; };
  float largest = 0;
  // Nine steps of 0.1 reach 0.9 of the 1 second, so the shake is still running at every check.
  for (int i = 0; i < 9; ++i) {
    Step(1, 0.1f);
    const Vector3 d = m_target->localPosition() - Vector3(1, 2, 3);
    EXPECT_LE(std::fabs(d.x), 0.5f + 1e-5f);
    EXPECT_LE(std::fabs(d.y), 0.2f + 1e-5f);
    EXPECT_EQ(d.z, 0.0f);
    largest = std::max(largest, d.magnitude());
  }
  // Without this, a shake that never moved would pass the range checks above.
  EXPECT_GT(largest, 0.05f);
  EXPECT_EQ(shake->offsets().size(), 10u);  // vibrato × duration points, the last the start
  Step(2, 0.1f);
  EXPECT_EQ(m_target->localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(shake->isActive());
  EXPECT_EQ(TweenDriver::Current().activeCount(), 0u);
}

TEST_F(ShakePositionTweenTest, FadingOutShrinksThePointsTowardTheEnd) {
  auto shake = ShakePositionTween::Start(m_target, 1.0f, {1, 1, 1}, 10, 0, false, true);
  Step(1, 0.01f);  // begins: the points are made
  const auto& p = shake->offsets();
  ASSERT_EQ(p.size(), 10u);
  // Stops before the last point: it is the start itself, with length zero and so no direction to
  // measure an angle from.
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    // randomness 0: straight back and forth at 0.9, 0.8, ... of the strength
    EXPECT_NEAR(p[i].magnitude(), (9.0f - static_cast<float>(i)) / 10.0f, 1e-4f);
    if (i > 0) {
      EXPECT_NEAR(Vector3::Angle(p[i], p[i - 1]), 180.0f, 0.1f);
    }
  }
}

TEST_F(ShakePositionTweenTest, KillingWithoutCompletingLeavesThePositionWhereItIs) {
  auto shake = ShakePositionTween::Start(m_target, 1.0f, {1, 1, 1});
  int completed = 0, killed = 0;
  shake->onComplete = [&] { ++completed; };
  shake->onKill = [&] { ++killed; };
  Step(3, 0.1f);
  const Vector3 at = m_target->localPosition();
  shake->Kill();
  Step(3, 0.1f);
  EXPECT_EQ(m_target->localPosition(), at);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(killed, 1);
  // Killing with completion by target puts it back and completes.
  auto again = ShakePositionTween::Start(m_target, 1.0f, {1, 1, 1});
  // Shares the counter with the first shake, which never completed, so the total of 1 below comes
  // from this one alone.
  again->onComplete = [&] { ++completed; };
  Step(2, 0.1f);
  EXPECT_EQ(TweenDriver::Current().Kill(m_target, true), 1);
  // The second shake began where the first was killed, so that is the place it returns to, not (1,
  // 2, 3).
  EXPECT_EQ(m_target->localPosition(), at);
  EXPECT_EQ(completed, 1);
}

TEST_F(ShakePositionTweenTest, ATweenOfADestroyedObjectIsDropped) {
  auto shake = ShakePositionTween::Start(m_target, 1.0f, {1, 1, 1});
  Step(1, 0.1f);
  Object::DestroyImmediate(m_target->gameObject());
  // The driver notices the destroyed target on its next step and drops the tween without
  // completing it. m_target dangles from here on and must not be used.
  Step(1, 0.1f);
  EXPECT_FALSE(shake->isActive());
  EXPECT_FALSE(shake->isComplete());
}
