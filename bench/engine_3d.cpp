// The engine's 3D side on its hot paths, each beside the plainest way to do the
// same work:
//   ray casts: 1,000 downward rays against a 50,000-triangle mesh collider,
//     against testing every triangle of the mesh for every ray;
//   paths: 1,000 path queries (nearest polygons, corridor, straight path) on a
//     field with 100 pillars, through the wrapper and through the navigation
//     library's own calls;
//   animation: one frame of 500 animated objects (the animation phase, and the
//     whole engine frame), against a plain loop over 500 clip clocks.

#include <benchmark/benchmark.h>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/FramePhases.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"

namespace {

using engine::Vector3;

// A rolling terrain of 125 × 200 quads: 50,000 triangles over 250 × 400 units.
std::shared_ptr<engine::Mesh> Terrain() {
  // These count quads, so each row has one vertex more: 126 × 201 = 25,326 vertices, shared
  // between neighbouring triangles.
  constexpr int kX = 125, kZ = 200;
  std::vector<Vector3> v;
  for (int z = 0; z <= kZ; ++z)
    for (int x = 0; x <= kX; ++x)
      v.push_back({x * 2.0f, std::sin(x * 0.3f) * 2.0f + std::cos(z * 0.2f) * 3.0f, z * 2.0f});
  std::vector<uint32_t> t;
  for (int z = 0; z < kZ; ++z)
    for (int x = 0; x < kX; ++x) {
      // `a` is the quad's corner at (x, z) and `b` the one a row further along z, 126 indices
      // later: x = 0, z = 1 gives 126 and 252. Both triangles are wound so that the cross product
      // of their edges points up, which makes them front faces for the downward rays; the reverse
      // order would have them culled.
      const uint32_t a = static_cast<uint32_t>(z * (kX + 1) + x), b = a + kX + 1;
      t.insert(t.end(), {a, b, b + 1, a, b + 1, a + 1});
    }
  auto m = std::make_shared<engine::Mesh>();
  m->SetVertices(std::move(v));
  m->SetTriangles(std::move(t));
  return m;
}

std::vector<engine::Ray> DownRays(int n) {
  // The fixed seed gives both ray benchmarks the same rays, and the ranges match the terrain's
  // extent of 125 × 2 by 200 × 2 units.
  std::mt19937 rng(42);
  std::uniform_real_distribution<float> x(0, 250), z(0, 400);
  std::vector<engine::Ray> rays;
  // Terrain heights stay within -5 to 5, so a ray from height 50 hits at a distance between 45 and
  // 55, inside the limit of 100 that the callers pass.
  for (int i = 0; i < n; ++i) rays.emplace_back(Vector3(x(rng), 50, z(rng)), Vector3(0, -1, 0));
  return rays;
}

// The nearest front-face hit of the ray among every triangle of the mesh (a
// negative distance when there is none).
double NearestTriangleHit(const engine::Mesh& mesh, const engine::Ray& r, double maxDistance) {
  const auto& v = mesh.vertices();
  const auto t = mesh.triangles();
  double best = maxDistance;
  bool found = false;
  for (size_t i = 0; i < t.size(); i += 3) {
    engine::geometry::RayHit h;
    // `best` is passed as the distance limit, so each accepted hit shortens the reach for the
    // triangles after it and the last one accepted is the nearest.
    if (engine::geometry::RayTriangle(r.origin, r.direction, v[t[i]], v[t[i + 1]], v[t[i + 2]], best,
                                      engine::geometry::FaceCull::Back, h)) {
      best = h.t;
      found = true;
    }
  }
  return found ? best : -1;
}

void BM_RaycastMeshCollider(benchmark::State& state) {
  engine::Console::SetStandardErrorEnabled(false);
  engine::Engine eng;
  auto* go = engine::GameObject::Create("terrain");
  go->AddComponent<engine::MeshCollider>()->sharedMesh = Terrain();
  const auto rays = DownRays(1000);
  engine::RaycastHit hit;
  engine::Physics::Raycast(rays[0], hit, 100);  // builds the tree
  int64_t hits = 0;
  for (auto _ : state)
    for (const auto& r : rays) hits += engine::Physics::Raycast(r, hit, 100);
  benchmark::DoNotOptimize(hits);
  // Every ray meets the terrain, at the distance the triangles give (a sample).
  if (hits != state.iterations() * static_cast<int64_t>(rays.size())) state.SkipWithError("rays missed the terrain");
  // Terrain() has no random input, so this second mesh is identical to the collider's and its
  // distances can be compared.
  const auto mesh = Terrain();
  for (size_t i = 0; i < rays.size(); i += 100) {
    const double nearest = NearestTriangleHit(*mesh, rays[i], 100);
    // Ten of the 1,000 rays (0, 100, up to 900) are compared. The tolerance absorbs rounding
    // differences between the two calculations.
    if (!engine::Physics::Raycast(rays[i], hit, 100) || std::fabs(hit.distance - nearest) > 1e-4) {
      state.SkipWithError("a ray hit at the wrong distance");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rays.size()));
}
BENCHMARK(BM_RaycastMeshCollider)->Unit(benchmark::kMicrosecond);

void BM_RaycastEveryTriangle(benchmark::State& state) {
  const auto mesh = Terrain();
  const auto rays = DownRays(1000);
  int64_t hits = 0;
  // A miss returns -1, so `>= 0` adds one for each ray that hit.
  for (auto _ : state)
    for (const auto& r : rays) hits += NearestTriangleHit(*mesh, r, 100) >= 0;
  benchmark::DoNotOptimize(hits);
  if (hits != state.iterations() * static_cast<int64_t>(rays.size())) state.SkipWithError("rays missed the terrain");
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rays.size()));
}
BENCHMARK(BM_RaycastEveryTriangle)->Unit(benchmark::kMillisecond);

// A 100 × 100 ground with a 10 × 10 grid of 3 × 3 pillars.
std::shared_ptr<engine::NavMesh> PillarField() {
  engine::NavMeshBuildInput in;
  auto quad = [&](float x0, float z0, float x1, float z1, float y) {
    // The base index has to be read before the vertices are added, because the triangles below
    // count from it.
    const uint32_t b = static_cast<uint32_t>(in.vertices.size());
    in.vertices.insert(in.vertices.end(), {{x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}});
    in.triangles.insert(in.triangles.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  };
  quad(0, 0, 100, 100, 0);
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 10; ++j) {
      // Pillars start at 5, 15, up to 95 and are 3 wide, so the last ends at 98, inside the
      // ground, with gaps of 7 between neighbours.
      const float x = 5 + i * 10.0f, z = 5 + j * 10.0f;
      const uint32_t b = static_cast<uint32_t>(in.vertices.size());
      for (float y : {0.0f, 4.0f})
        in.vertices.insert(in.vertices.end(), {{x, y, z}, {x, y, z + 3}, {x + 3, y, z + 3}, {x + 3, y, z}});
      // Vertices b to b + 3 are the bottom ring and b + 4 to b + 7 the top ring. The modulo closes
      // the ring: for k = 3, `a` is b + 3 and `c` is b again. No top face is added.
      for (uint32_t k = 0; k < 4; ++k) {  // the sides
        const uint32_t a = b + k, c = b + (k + 1) % 4;
        in.triangles.insert(in.triangles.end(), {a, a + 4, c + 4, a, c + 4, c});
      }
    }
  std::string error;
  auto data = engine::NavMeshBuilder::Build(in, engine::NavMeshSettings{}, &error);
  // A failed build gives a null mesh; the error text is not passed on to the caller.
  return data ? engine::NavMesh::Load(std::shared_ptr<const engine::NavMeshData>(data), &error) : nullptr;
}

// Whether the path queries joined nearly every pair of ends (a few ends fall
// inside pillars), each path with its two ends at least.
bool MostEndsJoined(const benchmark::State& state, size_t paths, size_t ends, size_t points) {
  // The test works on totals over the whole run: 10 iterations of 1,000 pairs need at least 9,000
  // paths, and 9,000 paths need at least 18,000 points.
  const double asked = static_cast<double>(state.iterations()) * static_cast<double>(ends);
  return static_cast<double>(paths) >= 0.9 * asked && points >= 2 * paths;
}

std::vector<std::pair<Vector3, Vector3>> PathEnds(int n) {
  std::mt19937 rng(7);
  // Ends keep one unit away from the edges of the 100 × 100 ground. The seed is fixed, so both
  // path benchmarks ask for the same pairs.
  std::uniform_real_distribution<float> u(1, 99);
  std::vector<std::pair<Vector3, Vector3>> ends;
  for (int i = 0; i < n; ++i) ends.push_back({{u(rng), 0, u(rng)}, {u(rng), 0, u(rng)}});
  return ends;
}

void BM_NavPaths(benchmark::State& state) {
  engine::Console::SetStandardErrorEnabled(false);
  engine::Engine eng;
  auto q = engine::NavMeshQuery::Create(PillarField(), 2048);
  if (!q) return state.SkipWithError("no mesh");
  const auto ends = PathEnds(1000);
  std::vector<engine::NavPolyRef> corridor;
  std::vector<engine::NavStraightPathPoint> path;
  size_t points = 0, paths = 0;
  for (auto _ : state)
    for (const auto& [a, b] : ends) {
      engine::NavPolyRef pa, pb;
      Vector3 na, nb;
      // Pairs with an end that finds no polygon are skipped but still count as asked in
      // MostEndsJoined. The path then runs between the snapped points na and nb, not the raw ends.
      if (!q->FindNearestPoly(a, {1, 5, 1}, pa, na) || !q->FindNearestPoly(b, {1, 5, 1}, pb, nb)) continue;
      if (q->FindPath(pa, pb, na, nb, corridor) && q->FindStraightPath(na, nb, corridor, path)) {
        points += path.size();
        ++paths;
      }
    }
  benchmark::DoNotOptimize(points);
  if (!MostEndsJoined(state, paths, ends.size(), points)) state.SkipWithError("paths were not found");
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(ends.size()));
}
BENCHMARK(BM_NavPaths)->Unit(benchmark::kMillisecond);

void BM_NavPathsLibraryCalls(benchmark::State& state) {
  engine::Console::SetStandardErrorEnabled(false);
  engine::Engine eng;
  auto mesh = PillarField();
  if (!mesh) return state.SkipWithError("no mesh");
  dtNavMeshQuery* q = dtAllocNavMeshQuery();
  // The query keeps using the mesh, so `mesh` must stay in scope until the query is freed after
  // the loop. The node limit is the same number that BM_NavPaths passes.
  q->init(mesh->native(), 2048);
  dtQueryFilter filter;
  const auto ends = PathEnds(1000);
  dtPolyRef corridor[2048];
  // Three floats per point for up to 256 points; this size, `flags` and `refs` must agree with the
  // 256 given to findStraightPath.
  float straight[3 * 256];
  unsigned char flags[256];
  dtPolyRef refs[256];
  // Half extents: the search box around an end is 2 × 10 × 2 units.
  const float ext[3] = {1, 5, 1};
  size_t points = 0, paths = 0;
  for (auto _ : state)
    for (const auto& [a, b] : ends) {
      const float pa[3] = {a.x, a.y, a.z}, pb[3] = {b.x, b.y, b.z};
      float na[3], nb[3];
      dtPolyRef ra = 0, rb = 0;
      q->findNearestPoly(pa, ext, &filter, &ra, na);
      q->findNearestPoly(pb, ext, &filter, &rb, nb);
      // A zero reference means that no polygon lay within the box.
      if (!ra || !rb) continue;
      int n = 0, m = 0;
      // A partial path, which stops short of the target, is not a failed status in Detour, so it
      // goes on to the straight path and is counted.
      if (dtStatusFailed(q->findPath(ra, rb, na, nb, &filter, corridor, &n, 2048)) || n == 0) continue;
      if (dtStatusSucceed(q->findStraightPath(na, nb, corridor, n, straight, flags, refs, &m, 256, 0))) {
        points += static_cast<size_t>(m);
        ++paths;
      }
    }
  dtFreeNavMeshQuery(q);
  benchmark::DoNotOptimize(points);
  if (!MostEndsJoined(state, paths, ends.size(), points)) state.SkipWithError("paths were not found");
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(ends.size()));
}
BENCHMARK(BM_NavPathsLibraryCalls)->Unit(benchmark::kMillisecond);

// 500 models, each playing a looping idle and every tenth cross-fading into an attack.
std::vector<engine::Animation*> MakeAnimated(int count) {
  // The models share these two clips, while each has its own playing state.
  auto idle = std::make_shared<engine::AnimationClip>("Idle", 1.0f, engine::WrapMode::Loop);
  auto attack = std::make_shared<engine::AnimationClip>("Attack", 0.8f);
  std::vector<engine::Animation*> made;
  for (int i = 0; i < count; ++i) {
    auto* a = engine::GameObject::Create("model")->AddComponent<engine::Animation>();
    a->AddClip(idle, "Idle");
    a->AddClip(attack, "Attack");
    a->Play("Idle");
    // PlayNow starts the fade at once, on models 0, 10, 20 and so on: 50 of 500. IdleClocksAt
    // relies on this same spacing.
    if (i % 10 == 0) a->CrossFadeQueued("Attack", 0.25f, engine::QueueMode::PlayNow);
    made.push_back(a);
  }
  return made;
}

// Whether the idle clocks of the models that only idle played `frames` frames.
bool IdleClocksAt(const std::vector<engine::Animation*>& models, benchmark::IterationCount frames) {
  // The idle clock is expected to run on past the clip's one second instead of wrapping: 60 frames
  // must read 2.0.
  const double expected = static_cast<double>(frames) / 30.0;
  for (size_t i = 0; i < models.size(); ++i) {
    if (i % 10 == 0) continue;
    auto idle = models[i]->GetState("Idle");
    // The tolerance grows with the expected time, since rounding adds up over many small steps:
    // 0.003 at 2 seconds.
    if (!idle || !models[i]->IsPlaying("Idle") || std::fabs(idle->time - expected) > 1e-3 * (1 + expected)) return false;
  }
  return true;
}

void BM_AnimationPhase500(benchmark::State& state) {
  engine::Console::SetStandardErrorEnabled(false);
  engine::Engine eng;
  const auto models = MakeAnimated(500);
  // One whole frame runs before the timing starts, which is why the check below expects iterations
  // + 1 frames.
  eng.Step(1.0f / 30.0f);
  // Calls the animation phase alone, without the rest of the frame that Step would run.
  for (auto _ : state) engine::RunAnimationPhase(1.0f / 30.0f, 1.0f / 30.0f);
  if (!IdleClocksAt(models, state.iterations() + 1)) state.SkipWithError("a clip clock is wrong");
  state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_AnimationPhase500)->Unit(benchmark::kMicrosecond);

void BM_EngineFrame500Animated(benchmark::State& state) {
  engine::Console::SetStandardErrorEnabled(false);
  engine::Engine eng;
  const auto models = MakeAnimated(500);
  eng.Step(1.0f / 30.0f);
  // Same models and frame time as BM_AnimationPhase500, so the difference between the two is the
  // cost of the other phases.
  for (auto _ : state) eng.Step(1.0f / 30.0f);
  if (!IdleClocksAt(models, state.iterations() + 1)) state.SkipWithError("a clip clock is wrong");
  state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_EngineFrame500Animated)->Unit(benchmark::kMicrosecond);

void BM_PlainClipClocks500(benchmark::State& state) {
  struct Clock {
    float time = 0, speed = 1, length = 1, weight = 1;
    bool loop = true;
  };
  std::vector<Clock> clocks(500);
  // Every tenth clock does not loop, the same share as the models that get the attack.
  for (size_t i = 0; i < clocks.size(); i += 10) clocks[i].loop = false;
  for (auto _ : state) {
    for (auto& c : clocks) {
      c.time += (1.0f / 30.0f) * c.speed;
      // A looping clock keeps its overshoot, so 1.02 becomes 0.02, while the others restart at 0.
      // Either way the time ends below the length, as the final check requires.
      if (c.time >= c.length) c.time = c.loop ? std::fmod(c.time, c.length) : 0;
    }
    // Makes the compiler treat the clocks as read here, so it must store them on each pass and
    // cannot merge passes.
    benchmark::ClobberMemory();
  }
  // Every clock within its clip.
  for (const auto& c : clocks)
    if (!(c.time >= 0 && c.time < c.length)) {
      state.SkipWithError("a clip clock is wrong");
      break;
    }
  state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_PlainClipClocks500)->Unit(benchmark::kMicrosecond);

}  // namespace
