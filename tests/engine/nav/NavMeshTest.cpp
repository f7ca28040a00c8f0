#include <gtest/gtest.h>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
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
  // A link to a neighbour inside a tile: polygon `from`, edge `edge` of the
  // first tile that has one, and a polygon there that names `from` nowhere
  // (a link to it is not paired).
  size_t link = 0;
  int from = -1, stranger = -1;
  for (size_t tile = kFirstTile; tile + sizeof(dtMeshHeader) <= good.size() && stranger < 0;) {
    dtMeshHeader th;
    std::memcpy(&th, good.data() + tile, sizeof th);
    const size_t at = tile + align4(sizeof(dtMeshHeader)) + 12 * size_t(th.vertCount);
    std::vector<dtPoly> ps(static_cast<size_t>(th.polyCount));
    std::memcpy(ps.data(), good.data() + at, sizeof(dtPoly) * ps.size());
    for (int i = 0; i < th.offMeshBase && stranger < 0; ++i)
      for (int j = 0; j < ps[i].vertCount && stranger < 0; ++j) {
        if (ps[i].neis[j] == 0 || (ps[i].neis[j] & DT_EXT_LINK)) continue;
        for (int k = 0; k < th.offMeshBase && stranger < 0; ++k)
          if (k != i && std::none_of(ps[k].neis, ps[k].neis + ps[k].vertCount, [&](unsigned short n) { return n == i + 1; }))
            from = i, stranger = k, link = at + sizeof(dtPoly) * size_t(i) + offsetof(dtPoly, neis) + 2 * size_t(j);
      }
    uint32_t size = 0;
    std::memcpy(&size, good.data() + tile - 4, 4);
    tile += size + 4;
  }
  ASSERT_GE(stranger, 0) << "no tile has a polygon linked inside it and one that is not";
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
      // Links that disagree with the corners can send a walk round in a circle.
      {with(link, static_cast<unsigned short>(stranger + 1)), "a polygon's link is not paired with its neighbour's"},
      {with(link, static_cast<unsigned short>(from + 1)), "a polygon's link names a wrong neighbour"},
      // Tiles 4.8e-7 wide over a field 30 wide: searches would walk billions of cells.
      {with(76, 4.8e-7f), "tile size is too small for the extent of the tiles"},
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

// Found by fuzzing, each of them the field's mesh damaged: with its tile width
// set to 4.8e-7 (a nearest-polygon search took 16 s over the grid's empty
// cells), with a polygon linked to itself, and with corners moved while every
// link stays paired (in both, the library's ray walked from polygon to
// polygon for good). The first two are refused; on the third the ray's walk
// ends within the mesh's polygons, as a failure.
TEST(NavMeshDataTest, TheFuzzedMeshesThatHungOrCrawledAreRefusedOrAnsweredAtOnce) {
  const std::pair<const char*, const char*> refused[] = {
      {"slow-nearest-poly", "tile size is too small for the extent of the tiles"},
      {"hang-in-raycast", "a polygon's link names a wrong neighbour"},
  };
  std::string error;
  for (const auto& [name, why] : refused) {
    auto bytes = File::ReadAllBytes(std::string(TEST_FIXTURES_DIR "/fuzz/navmesh/") + name);
    ASSERT_TRUE(bytes.has_value()) << name;
    EXPECT_EQ(NavMesh::Load(*bytes, &error), nullptr) << name;
    EXPECT_NE(error.find(why), std::string::npos) << error;
  }

  auto paired = File::ReadAllBytes(TEST_FIXTURES_DIR "/fuzz/navmesh/hang-in-raycast-paired");
  ASSERT_TRUE(paired.has_value());
  auto mesh = NavMesh::Load(*paired, &error);
  ASSERT_NE(mesh, nullptr) << error;
  auto q = NavMeshQuery::Create(mesh, 256);
  testsupport::ConsoleCapture console;
  NavPolyRef from = 0, to = 0;
  Vector3 start, end;
  ASSERT_TRUE(q->FindNearestPoly({0, 0, 0}, {1000, 1000, 1000}, from, start));
  ASSERT_TRUE(q->FindNearestPoly({30, 0, 2}, {1000, 1000, 1000}, to, end));
  NavRaycastHit hit;
  EXPECT_FALSE(q->Raycast(from, start, end, hit));
  EXPECT_TRUE(console.Contains(LogLevel::Warning, "a ray met a polygon twice"));
  EXPECT_TRUE(hit.visited.empty());
  // Other rays over the same mesh answer as before.
  for (const Vector3& at : {start, end}) {
    NavRaycastHit h;
    EXPECT_TRUE(q->Raycast(to, end, at, h));
    EXPECT_LE(h.visited.size(), static_cast<size_t>(mesh->polygonCount()));
  }
}

// The bounded walk is the library's own: over the sound field, rays from
// many places in many directions meet the library's wall at its fraction with
// its normal, through its polygons.
TEST_F(NavMeshTest, ARayWalksAsTheLibrarysRayDoes) {
  dtNavMeshQuery* library = dtAllocNavMeshQuery();
  ASSERT_EQ(library->init(m_query->mesh()->native(), 2048), DT_SUCCESS);
  const dtQueryFilter filter;
  std::mt19937 random(3);
  std::uniform_real_distribution<float> x(-4, 34), z(-4, 24);
  int rays = 0, walls = 0;
  for (int i = 0; i < 300; ++i) {
    NavPolyRef poly = 0;
    Vector3 start;
    if (!m_query->FindNearestPoly({x(random), 0, z(random)}, kSearch, poly, start)) continue;
    const Vector3 end{x(random), 0, z(random)};
    NavRaycastHit ours;
    ASSERT_TRUE(m_query->Raycast(poly, start, end, ours));
    float t = 0, normal[3];
    dtPolyRef path[2048];
    int count = 0;
    const float s[3] = {start.x, start.y, start.z}, e[3] = {end.x, end.y, end.z};
    ASSERT_TRUE(dtStatusSucceed(library->raycast(static_cast<dtPolyRef>(poly), s, e, &filter, &t, normal, path, &count, 2048)));
    SCOPED_TRACE(ToString(start) + " to " + ToString(end));
    EXPECT_EQ(ours.t, t);
    EXPECT_EQ(ours.normal, Vector3(normal[0], normal[1], normal[2]));
    EXPECT_EQ(ours.visited, std::vector<NavPolyRef>(path, path + count));
    ++rays;
    walls += ours.hitWall();
  }
  dtFreeNavMeshQuery(library);
  EXPECT_GT(rays, 100);
  EXPECT_GT(walls, 20);
  EXPECT_GT(rays - walls, 10);
}

TEST_F(NavMeshTest, ANearestPolygonSearchOverTooManyTileCellsIsRefusedWithAWarning) {
  testsupport::ConsoleCapture console;
  NavPolyRef p = 0;
  Vector3 n;
  // The field's tiles are 9.6 wide: ±1000 covers 209 × 209 cells, ±2000 too many.
  EXPECT_TRUE(m_query->FindNearestPoly({4, 0, 4}, {1000, 1000, 1000}, p, n));
  EXPECT_NE(p, 0u);
  EXPECT_FALSE(console.Contains(LogLevel::Warning, "nearest-polygon search"));
  EXPECT_FALSE(m_query->FindNearestPoly({4, 0, 4}, {2000, 1, 2000}, p, n));
  EXPECT_EQ(p, 0u);
  EXPECT_TRUE(console.Contains(LogLevel::Warning, "tile cells is refused"));
  // A path search with a cost that never settles is refused too.
  const NavPolyRef a = Poly({4, 0, 4}), b = Poly({16, 0, 4});
  std::vector<NavPolyRef> corridor;
  NavQueryFilter negative;
  negative.areaCost = {-1.0f};
  EXPECT_FALSE(m_query->FindPath(a, b, {4, 0, 4}, {16, 0, 4}, corridor, nullptr, negative));
  EXPECT_TRUE(corridor.empty());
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
