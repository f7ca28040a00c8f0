/*
 * Tests the timed movers that GEaseMoveMgr creates, lists and advances as the engine steps. Each
 * move is added through the manager, frames of a fixed length are run, and then the position, the
 * finish callback and the manager's list are checked. The Bezier test needs no frames, since it
 * calls the static point function directly.
 */
#include "ui/framework/ease/GEaseMoveMgr.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class GEaseMoveTest : public testsupport::EngineTest {
 protected:
  GEaseMoveMgr& Movers() { return *GEaseMoveMgr::Get(); }
};

TEST_F(GEaseMoveTest, ALinearMoveArrivesExactlyAtTheFirstUpdateAfterItsDuration) {
  GameObject* moved = GameObject::Create("Moved");
  GameObject* target = GameObject::Create("Target");
  target->transform()->SetPosition({10, 0, 0});
  int finished = 0;
  auto move = Movers().AddLinear(moved->transform(), target->transform(), 1.0f);
  move->SetOnFinish([&](GEaseMoveBase*) { ++finished; });
  Step(3, 0.25f);  // 0.75 s
  const float x = moved->transform()->position().x;
  EXPECT_GT(x, 0);
  EXPECT_LT(x, 10);
  EXPECT_EQ(finished, 0);
  // The fourth quarter second brings the total to exactly 1.0 s; 0.25 has an exact binary form, so
  // no rounding leaves the move short of its end.
  Step(1, 0.25f);
  EXPECT_EQ(moved->transform()->position(), Vector3(10, 0, 0));
  EXPECT_EQ(finished, 1);
  Step(3, 0.25f);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(move->IsFinish());
  EXPECT_EQ(Movers().m_ListMove.size(), 1u);  // not marked for removal: stays listed
}

TEST_F(GEaseMoveTest, ZeroDurationsFixedSourcesAndRemovalMidway) {
  GameObject* a = GameObject::Create("A");
  int finished = 0;
  auto jump = Movers().AddLinear(a->transform(), Vector3(5, 5, 0), 0.0f);
  jump->SetOnFinish([&](GEaseMoveBase*) { ++finished; });
  jump->SetAutoDestroy(true);
  Step();
  EXPECT_EQ(a->transform()->position(), Vector3(5, 5, 0));
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(Movers().m_ListMove.empty());  // marked: dropped once finished

  // With two fixed points there is no transform to look at, so the callback alone shows the end.
  // The 20 steps of 0.05 s make about 1 s, twice the duration.
  auto fixed = Movers().AddLinear(Vector3(0, 0, 0), Vector3(1, 0, 0), 0.5f);
  bool fixedDone = false;
  fixed->SetOnFinish([&](GEaseMoveBase*) { fixedDone = true; });
  Step(20, 0.05f);
  EXPECT_TRUE(fixedDone);

  GameObject* b = GameObject::Create("B");
  auto half = Movers().AddLinear(b->transform(), Vector3(8, 0, 0), 1.0f);
  Step(2, 0.25f);
  const Vector3 at = b->transform()->position();
  Movers().Remove(half.get());
  // The move was removed at 0.5 s of 1 s; these steps would have carried it past its end, so an
  // unchanged position shows that it stopped.
  Step(4, 0.25f);
  EXPECT_EQ(b->transform()->position(), at);
}

TEST_F(GEaseMoveTest, BezierPointsFollowTheCubicFormula) {
  const Vector3 p0(0, 0, 0), p1(0, 10, 0), p2(10, 10, 0), p3(10, 0, 0);
  EXPECT_EQ(GEaseMoveBezier::GetPoint(p0, p1, p2, p3, 0), p0);
  EXPECT_EQ(GEaseMoveBezier::GetPoint(p0, p1, p2, p3, 1), p3);
  EXPECT_EQ(GEaseMoveBezier::GetPoint(p0, p1, p2, p3, 2), p3);  // clamped
  // At 0.5 the four weights are 1/8, 3/8, 3/8 and 1/8: x is 3.75 + 1.25 = 5 and y is 3.75 + 3.75 =
  // 7.5.
  const Vector3 mid = GEaseMoveBezier::GetPoint(p0, p1, p2, p3, 0.5f);
  EXPECT_FLOAT_EQ(mid.x, 5);
  EXPECT_FLOAT_EQ(mid.y, 7.5f);
}

}  // namespace
