#include <gtest/gtest.h>

#include <DetourNavMesh.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/File.h"
#include "engine/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuilder.h"
#include "support/EngineTest.h"

using namespace engine;

// The field (tests/fixtures/nav/field.obj, built by build_navmesh at build
// time): a 20 × 20 ground, a wall at x 8..12 from z 0 to 14, an island at
// x 26..30, z 0..4 and a link from (18.5, 0, 2) to (27, 0, 2). The agent's
// radius is 0.5 and the cell 0.3 × 0.2, so walkable edges keep 0.5 (to a cell)
// from walls and the surface lies up to a cell height above the ground.
namespace {
constexpr float kCell = 0.3f;
const Vector3 kSearch{1, 5, 1};

std::string FieldBytes() {
  auto bytes = File::ReadAllBytes(NAV_FIELD_MESH);
  return bytes ? *bytes : std::string();
}

float GroundDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
}  // namespace

class NavMeshTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Random::InitState(11);
    const std::string bytes = FieldBytes();
    ASSERT_FALSE(bytes.empty()) << NAV_FIELD_MESH;
    std::string error;
    auto mesh = NavMesh::Load(bytes, &error);
    ASSERT_NE(mesh, nullptr) << error;
    m_query = NavMeshQuery::Create(mesh, 2048);
    ASSERT_NE(m_query, nullptr);
  }

  NavPolyRef Poly(const Vector3& at, Vector3* nearest = nullptr) const {
    NavPolyRef p = 0;
    Vector3 n;
    EXPECT_TRUE(m_query->FindNearestPoly(at, kSearch, p, n)) << ToString(at);
    if (nearest) *nearest = n;
    return p;
  }

  std::vector<NavStraightPathPoint> PathBetween(const Vector3& from, const Vector3& to) const {
    Vector3 a, b;
    NavPolyRef pa = Poly(from, &a), pb = Poly(to, &b);
    std::vector<NavPolyRef> corridor;
    bool partial = true;
    EXPECT_TRUE(m_query->FindPath(pa, pb, a, b, corridor, &partial));
    EXPECT_FALSE(partial);
    std::vector<NavStraightPathPoint> path;
    EXPECT_TRUE(m_query->FindStraightPath(a, b, corridor, path));
    return path;
  }

  std::shared_ptr<NavMeshQuery> m_query;
};

TEST_F(NavMeshTest, TheFieldIsRestoredInTiles) {
  EXPECT_GT(m_query->mesh()->tileCount(), 1);
  EXPECT_EQ(m_query->mesh()->data().settings.tileSize, 32);
  EXPECT_EQ(m_query->maxNodes(), 2048);
}

TEST_F(NavMeshTest, APathGoesAroundTheWall) {
  const auto path = PathBetween({4, 0, 4}, {16, 0, 4});
  ASSERT_GE(path.size(), 3u);
  EXPECT_EQ(path.front().flags & NavStraightPathFlags::Start, NavStraightPathFlags::Start);
  EXPECT_EQ(path.back().flags & NavStraightPathFlags::End, NavStraightPathFlags::End);
  EXPECT_LT(GroundDistance(path.front().position, {4, 0, 4}), 1e-4f);
  EXPECT_LT(GroundDistance(path.back().position, {16, 0, 4}), 1e-4f);
  bool passesAbove = false;
  for (const auto& p : path) {
    // No corner stands inside the wall grown by the agent's radius.
    const bool inWall = p.position.x > 7.5f + kCell && p.position.x < 12.5f - kCell && p.position.z < 14.5f - kCell;
    EXPECT_FALSE(inWall) << ToString(p.position);
    passesAbove |= p.position.z >= 14.0f;
  }
  EXPECT_TRUE(passesAbove);
}

TEST_F(NavMeshTest, AStraightPathMarksWhereAnOffMeshLinkStarts) {
  const auto path = PathBetween({4, 0, 4}, {28, 0, 2});
  size_t link = path.size();
  for (size_t i = 0; i < path.size(); ++i)
    if (path[i].flags & NavStraightPathFlags::OffMeshConnection) link = i;
  ASSERT_LT(link, path.size());
  EXPECT_EQ(path[link].flags, NavStraightPathFlags::OffMeshConnection);
  EXPECT_LT(GroundDistance(path[link].position, {18.5f, 0, 2}), 1e-3f);
  ASSERT_LT(link + 1, path.size());
  EXPECT_LT(GroundDistance(path[link + 1].position, {27, 0, 2}), 1e-3f);
  // Excluding every polygon but those of a flag nothing has finds nothing.
  NavQueryFilter none;
  none.includeFlags = 0x8000;
  NavPolyRef p = 0;
  Vector3 n;
  EXPECT_FALSE(m_query->FindNearestPoly({4, 0, 4}, kSearch, p, n, none));
}

TEST_F(NavMeshTest, ARayAlongTheMeshStopsAtTheWall) {
  Vector3 start;
  const NavPolyRef from = Poly({4, 0, 4}, &start);
  NavRaycastHit hit;
  ASSERT_TRUE(m_query->Raycast(from, start, {16, 0, 4}, hit));
  ASSERT_TRUE(hit.hitWall());
  const float x = start.x + (16 - start.x) * hit.t;
  EXPECT_NEAR(x, 7.5f, kCell + 1e-3f);  // the wall at 8, less the agent's radius
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
  EXPECT_FALSE(hit.visited.empty());
  EXPECT_EQ(hit.visited.front(), from);
  // Toward a point in the open the ray reaches it.
  ASSERT_TRUE(m_query->Raycast(from, start, {4, 0, 12}, hit));
  EXPECT_FALSE(hit.hitWall());
  EXPECT_FALSE(m_query->Raycast(0, start, {4, 0, 12}, hit));
  EXPECT_FALSE(m_query->Raycast(from, start, {NAN, 0, 0}, hit));
}

TEST_F(NavMeshTest, RandomPointsLieInsideTheCircleOnTheMesh) {
  const Vector3 center{15, 0, 17};
  const NavPolyRef start = Poly(center);
  for (float radius : {0.5f, 2.0f, 4.0f}) {
    for (int i = 0; i < 40; ++i) {
      NavPolyRef poly = 0;
      Vector3 p;
      ASSERT_TRUE(m_query->FindRandomPointAroundCircle(start, center, radius, poly, p));
      EXPECT_LE(GroundDistance(p, center), radius + 1e-4f);
      EXPECT_TRUE(m_query->IsValidPoly(poly));
      Vector3 onMesh;
      ASSERT_TRUE(m_query->ClosestPointOnPoly(poly, p, onMesh));
      EXPECT_LT(GroundDistance(onMesh, p), 1e-3f);  // on its polygon
    }
  }
  // A circle that holds no mesh: none.
  NavPolyRef poly = 0;
  Vector3 p;
  EXPECT_FALSE(m_query->FindRandomPointAroundCircle(Poly({4, 0, 4}), {40, 0, 40}, 0.5f, poly, p));
}

TEST_F(NavMeshTest, HeightsAndNearestPolygonsFollowTheSurface) {
  const std::vector<Vector3> points = {{4, 0, 4}, {15, 0, 17}, {28, 0, 2}, {2, 0, 18}};
  for (const Vector3& at : points) {
    float h = -1;
    ASSERT_TRUE(m_query->GetPolyHeight(Poly(at), at, h)) << ToString(at);
    EXPECT_GE(h, 0.0f);
    EXPECT_LE(h, m_query->mesh()->data().settings.cellHeight + 1e-4f);
  }
  NavPolyRef p = 0;
  Vector3 n;
  EXPECT_FALSE(m_query->FindNearestPoly({4, 3, 4}, {1, 1, 1}, p, n));   // too high above the ground
  EXPECT_TRUE(m_query->FindNearestPoly({4, 3, 4}, {1, 5, 1}, p, n));
  EXPECT_FALSE(m_query->FindNearestPoly({23, 0, 2}, {1, 5, 1}, p, n));  // over the gap
  EXPECT_TRUE(m_query->FindNearestPoly({23, 0, 2}, {5, 5, 5}, p, n));
  EXPECT_FALSE(m_query->FindNearestPoly({INFINITY, 0, 0}, {1, 5, 1}, p, n));
  EXPECT_FALSE(m_query->FindNearestPoly({4, 0, 4}, {1e30f, 1e30f, 1e30f}, p, n));  // distances would overflow
  float h = 0;
  EXPECT_FALSE(m_query->GetPolyHeight(0, {4, 0, 4}, h));
}

TEST(NavMeshDataTest, StoredMeshesRoundTrip) {
  const std::string bytes = FieldBytes();
  std::string error;
  auto data = NavMeshData::Parse(bytes, &error);
  ASSERT_NE(data, nullptr) << error;
  EXPECT_EQ(data->Serialize(), bytes);
}

TEST(NavMeshDataTest, BrokenDataIsRefusedWithAReason) {
  const std::string good = FieldBytes();
  ASSERT_FALSE(good.empty());
  constexpr size_t kFirstTile = 100;  // "NAVM", version, settings, mesh, count, first size
  auto with = [&](size_t at, const auto& v) {
    std::string b = good;
    std::memcpy(&b[at], &v, sizeof v);
    return b;
  };
  auto withInt = [&](size_t at, int32_t v) { return with(at, v); };
  dtMeshHeader h;
  std::memcpy(&h, good.data() + kFirstTile, sizeof h);
  auto align4 = [](size_t n) { return (n + 3) & ~size_t(3); };
  const size_t verts = kFirstTile + align4(sizeof(dtMeshHeader));
  const size_t polys = verts + 12 * size_t(h.vertCount);
  const size_t detailMeshes = polys + align4(sizeof(dtPoly) * size_t(h.polyCount)) +
                              align4(sizeof(dtLink) * size_t(h.maxLinkCount));
  const size_t detailTris = detailMeshes + align4(sizeof(dtPolyDetail) * size_t(h.detailMeshCount)) +
                            12 * size_t(h.detailVertCount);
  const unsigned char firstCorner = static_cast<unsigned char>(good[detailTris]);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "not a stored navigation mesh"},
      {"NAVX" + good.substr(4), "not a stored navigation mesh"},
      {good.substr(0, good.size() - 7), "tile"},
      {good + "x", "bytes after the last tile"},
      {withInt(4, 2), "unknown version"},
      {withInt(84, 0), "tile limit out of range"},
      {withInt(kFirstTile, 0), "wrong magic"},
      {withInt(kFirstTile + offsetof(dtMeshHeader, polyCount), 1 << 22), "a count is out of range"},
      {withInt(kFirstTile + offsetof(dtMeshHeader, vertCount), h.vertCount + 1000), "shorter than its counts say"},
      {withInt(kFirstTile + offsetof(dtMeshHeader, maxLinkCount), 0), "no room for links"},
      {withInt(polys + offsetof(dtPoly, verts), 0x7fff7fff), "a polygon names a missing vertex"},
      {with(verts + 4, 1e30f), "a vertex is not finite or out of range"},
      {with(polys + offsetof(dtPoly, areaAndtype), static_cast<unsigned char>(0x80)), "a polygon has an unknown type"},
      // A polygon whose surface has no triangle, or only a degenerate one,
      // leaves the nearest-point search without an edge to stand on.
      {with(detailMeshes + offsetof(dtPolyDetail, triCount), static_cast<unsigned char>(0)),
       "a polygon has no surface triangles"},
      {with(detailTris + 1, firstCorner), "a detail triangle repeats a corner"},
  };
  for (const auto& [bytes, why] : cases) {
    std::string error;
    EXPECT_EQ(NavMeshData::Parse(bytes, &error), nullptr) << why;
    EXPECT_NE(error.find(why), std::string::npos) << error;
    EXPECT_EQ(NavMesh::Load(bytes, &error), nullptr);
  }
}

// Found by fuzzing: the field's mesh with its last tile's polygons stripped of
// every surface triangle (and the first of them given a type the library does
// not know) passed the reader, and the nearest-polygon search then crashed.
TEST(NavMeshDataTest, AFuzzedMeshWithoutPolygonSurfacesIsRefused) {
  auto bytes = File::ReadAllBytes(TEST_FIXTURES_DIR "/fuzz/navmesh/crash-in-nearest-poly");
  ASSERT_TRUE(bytes.has_value());
  std::string error;
  EXPECT_EQ(NavMesh::Load(*bytes, &error), nullptr);
  EXPECT_NE(error.find("a polygon has an unknown type"), std::string::npos) << error;
  // With that polygon's type mended, the missing surfaces alone refuse it.
  constexpr size_t kLastTileFirstPolyType = 3343;
  ASSERT_EQ(static_cast<unsigned char>((*bytes)[kLastTileFirstPolyType]), 0x8b);
  (*bytes)[kLastTileFirstPolyType] = 0;
  EXPECT_EQ(NavMesh::Load(*bytes, &error), nullptr);
  EXPECT_NE(error.find("a polygon has no surface triangles"), std::string::npos) << error;
}

TEST(NavMeshDataTest, NoChangedByteMakesLoadingOrQueryingUnsafe) {
  const std::string good = FieldBytes();
  ASSERT_FALSE(good.empty());
  int loaded = 0;
  for (size_t at = 0; at < good.size(); at += 3) {
    for (unsigned char value : {0x00, 0xff, 0x80}) {
      std::string b = good;
      b[at] = static_cast<char>(value ^ static_cast<unsigned char>(b[at]));
      std::string error;
      auto mesh = NavMesh::Load(b, &error);
      if (!mesh) {
        EXPECT_FALSE(error.empty());
        continue;
      }
      ++loaded;
      auto q = NavMeshQuery::Create(mesh, 256);
      ASSERT_NE(q, nullptr);
      NavPolyRef a = 0, c = 0;
      Vector3 pa, pc;
      if (!q->FindNearestPoly({4, 0, 4}, {50, 50, 50}, a, pa) || !q->FindNearestPoly({16, 0, 4}, {50, 50, 50}, c, pc))
        continue;
      std::vector<NavPolyRef> corridor;
      std::vector<NavStraightPathPoint> path;
      if (q->FindPath(a, c, pa, pc, corridor)) q->FindStraightPath(pa, pc, corridor, path);
      NavRaycastHit hit;
      q->Raycast(a, pa, pc, hit);
      float h;
      q->GetPolyHeight(a, pa, h);
    }
  }
  EXPECT_GT(loaded, 0);  // harmless changes (a flag, a coordinate) still load
}

TEST(NavMeshBuilderTest, BuildsAreRepeatableAndRefuseUnusableInput) {
  NavMeshBuildInput flat;
  flat.vertices = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}};
  flat.triangles = {0, 1, 2, 0, 2, 3};
  NavMeshSettings s;
  std::string error;
  auto a = NavMeshBuilder::Build(flat, s, &error);
  ASSERT_NE(a, nullptr) << error;
  auto b = NavMeshBuilder::Build(flat, s, &error);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->Serialize(), b->Serialize());

  NavMeshBuildInput wall = flat;
  wall.vertices = {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}};  // upright: nothing to walk on
  EXPECT_EQ(NavMeshBuilder::Build(wall, s, &error), nullptr);
  EXPECT_NE(error.find("nothing is walkable"), std::string::npos) << error;
  NavMeshBuildInput broken = flat;
  broken.triangles = {0, 1, 9};
  EXPECT_EQ(NavMeshBuilder::Build(broken, s, &error), nullptr);
  EXPECT_NE(error.find("missing vertex"), std::string::npos);
  NavMeshSettings bad = s;
  bad.cellSize = 0;
  EXPECT_EQ(NavMeshBuilder::Build(flat, bad, &error), nullptr);
  EXPECT_NE(error.find("unusable settings"), std::string::npos);
}
