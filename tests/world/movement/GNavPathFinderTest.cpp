// The navigation queries over the sample field's mesh: paths around the wall,
// the mesh look-ahead inside and outside the game modes, slides clipped at the
// mesh edge, walkable goals, random points and reachability.

#include "FieldFixture.h"
#include "support/InstantModes.h"
#include "world/movement/GNavMeshBuilder.h"
#include "world/movement/GNavPathFinder.h"

namespace {

using movetest::FieldTest;

class GNavPathFinderTest : public FieldTest {
 protected:
  GNavPathFinder& Nav() { return *GNavPathFinder::Get(); }
};

// Whether a point lies in the wall's footprint, widened by the agent's radius.
bool InWall(const engine::Vector3& p) { return p.x > 19.0f && p.x < 21.0f && p.z < 28.0f; }

TEST_F(GNavPathFinderTest, TheFieldsMeshIsHandedOverAndPathsGoAroundTheWall) {
  ASSERT_NE(GNavMeshBuilder::Get(), nullptr);
  ASSERT_NE(Nav().GetNavMeshQuery(), nullptr);
  ASSERT_NE(GNavMeshBuilder::Get()->GetSettings(), nullptr);

  std::vector<engine::Vector3> path;
  ASSERT_TRUE(Nav().Pathfinding({10, 0, 10}, {30, 0, 10}, path, false));
  ASSERT_GE(path.size(), 3u);
  EXPECT_NEAR(path.front().x, 10, 0.01f);
  EXPECT_NEAR(path.back().x, 30, 0.01f);
  EXPECT_NEAR(path.back().z, 10, 0.01f);
  bool overTheEnd = false;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    for (float t : {0.25f, 0.5f, 0.75f}) EXPECT_FALSE(InWall(engine::Vector3::Lerp(path[i], path[i + 1], t)));
    overTheEnd = overTheEnd || path[i].z > 27.9f;
  }
  EXPECT_TRUE(overTheEnd) << "the path passes the wall's end";

  // Off the mesh there is no path, and the list is made anew.
  EXPECT_FALSE(Nav().Pathfinding({100, 0, 100}, {30, 0, 10}, path, false));
  EXPECT_TRUE(path.empty());
}

TEST_F(GNavPathFinderTest, TheLookAheadSeesAlongTheMeshOnlyInsideTheGameModes) {
  // Outside the game modes (tool scenes) the way is always free.
  EXPECT_TRUE(Nav().CanSee({19, 0.1f, 10}, {21, 0.1f, 10}));
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::BattleField));
  struct Case {
    engine::Vector3 from, to;
    bool free;
  };
  const Case cases[] = {
      {{10, 0.1f, 10}, {10, 0.1f, 12}, true},
      {{18.5f, 0.1f, 10}, {19.2f, 0.1f, 10}, false},  // the mesh ends short of the wall
      {{10, 0.1f, 1}, {10, 0.1f, 0.2f}, false},       // the field's edge
      {{10, 0.1f, 10}, {10.005f, 3, 10}, false},      // no way along the ground plane
  };
  for (const Case& c : cases) EXPECT_EQ(Nav().CanSee(c.from, c.to), c.free) << c.to.x << "," << c.to.z;
  Nav().SetNavMeshQuery(nullptr);
  EXPECT_FALSE(Nav().CanSee({10, 0.1f, 10}, {10, 0.1f, 12}));
}

TEST_F(GNavPathFinderTest, SlidesStopAtTheMeshEdgeAndReachFreePoints) {
  engine::Vector3 end;
  ASSERT_TRUE(Nav().Raycast({10, 0, 10}, {25, 0, 10}, end));
  // The mesh edge before the wall: the agent's radius from it, to a cell or two.
  EXPECT_GT(end.x, 18.3f);
  EXPECT_LT(end.x, 19.5f);
  EXPECT_NEAR(end.z, 10, 0.01f);
  ASSERT_TRUE(Nav().Raycast({10, 0, 10}, {10, 0, 15}, end));
  EXPECT_EQ(end, engine::Vector3(10, 0, 15));
  EXPECT_FALSE(Nav().Raycast({10, 0, 10}, {10.005f, 0, 10}, end));
  EXPECT_EQ(end, engine::Vector3(10, 0, 10));
}

TEST_F(GNavPathFinderTest, GoalsRandomPointsAndReachability) {
  EXPECT_TRUE(Nav().IsGoalCheck({10, 0, 10}));
  EXPECT_FALSE(Nav().IsGoalCheck({20, 0, 10}));  // in the wall
  EXPECT_FALSE(Nav().IsGoalCheck({10, 0, 45}));  // beyond the field
  engine::Vector3 nearest;
  EXPECT_FALSE(Nav().IsGoalCheck({20, 0, 90}, 40, nearest));
  EXPECT_EQ(nearest, engine::Vector3::zero());
  ASSERT_TRUE(Nav().IsGoalCheck({20, 0, 90}, 60, nearest));
  EXPECT_NEAR(nearest.z, 39.5f, 0.35f);

  engine::Vector3 point;
  ASSERT_TRUE(Nav().FindRandomPointAroundCircle({10, 0, 10}, 1, point));
  EXPECT_LE(engine::Vector2::Distance({point.x, point.z}, {10, 10}), 1.01f);
  EXPECT_FALSE(Nav().FindRandomPointAroundCircle({100, 0, 100}, 1, point));
  EXPECT_EQ(point, engine::Vector3::zero());

  EXPECT_FALSE(Nav().FindEscape({10, 0, 10}, {30, 0, 10}));
  EXPECT_TRUE(Nav().FindEscape({10, 0, 10}, {20, 0, 10}));  // the nearest reachable point is off by more than 0.3
  EXPECT_TRUE(Nav().FindEscape({100, 0, 100}, {10, 0, 10}));

  Nav().SetNavMeshQuery(nullptr);
  EXPECT_FALSE(Nav().FindRandomPointAroundCircle({10, 0, 10}, 1, point));
  EXPECT_EQ(point, engine::Vector3(10, 0, 10));
  EXPECT_FALSE(Nav().IsGoalCheck({10, 0, 10}));
}

}  // namespace
