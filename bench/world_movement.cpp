// Movement hot paths on the sample field: 1,000 path queries through the path
// finder (nearest polygons, corridor, straight path, link cut) beside the
// same searches made on the mesh query directly; and 200 objects walking
// server moves on the ground, stepped by the engine's frame (their move
// states, ground snapping and turns), beside a plain loop that moves 200
// transforms toward their targets.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GClientStartup.h"
#include "core/GSeams.h"
#include "core/GSingletoneMgr.h"
#include "engine/Application.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/File.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/nav/NavMesh.h"
#include "net/protocol/GPlayerData.h"
#include "startup/GPrefabTool.h"
#include "world/FieldComponentTypes.h"
#include "world/GFieldLayers.h"
#include "world/movement/GMoveCtrl.h"
#include "world/movement/GNavPathFinder.h"
#include "world/objects/GObject.h"

namespace {

constexpr int kQueries = 1000;
constexpr int kObjects = 200;

// Start and end points spread over both sides of the wall.
std::vector<std::pair<engine::Vector3, engine::Vector3>> Queries() {
  std::vector<std::pair<engine::Vector3, engine::Vector3>> q;
  for (int i = 0; i < kQueries; ++i) {
    const float a = 1.5f + static_cast<float>(i % 17);
    const float b = 1.5f + static_cast<float>((i * 7) % 37);
    q.emplace_back(engine::Vector3(a, 0, b), engine::Vector3(38.5f - a, 0, 38.5f - b * 0.5f));
  }
  return q;
}

class BenchField {
 public:
  BenchField() {
    engine::Console::SetStandardErrorEnabled(false);
    m_root = (std::filesystem::temp_directory_path() / ("bench_world_movement_" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(m_root);
    engine::ApplicationSettings s;
    s.dataPath = m_root + "/data";
    s.persistentDataPath = m_root + "/persistent";
    std::filesystem::create_directories(s.dataPath + "/Scenes");
    std::filesystem::create_directories(s.dataPath + "/Resources/Nav");
    std::filesystem::copy_file(std::string(CLIENT_DATA_DIR) + "/Scenes/Field_Sample.scene",
                               s.dataPath + "/Scenes/Field_Sample.scene");
    std::filesystem::copy_file(SAMPLE_FIELD_NAV, s.dataPath + "/Resources/Nav/Field_Sample.bytes");
    m_engine = std::make_unique<engine::Engine>(s);
    GFieldLayers::Register();
    RegisterFieldComponentTypes();
    GClientStartup::RegisterSubsystems();
    ready = m_engine->scenes().LoadScene("Field_Sample") && GNavPathFinder::Get()->GetNavMeshQuery() != nullptr;
  }
  ~BenchField() {
    GSingletoneMgr::Get()->Clear();
    m_engine.reset();
    GSeams::Reset();
    std::filesystem::remove_all(m_root);
  }
  void Step() { m_engine->StepFrames(1, 1.0f / 30.0f); }
  bool ready = false;

 private:
  std::string m_root;
  std::unique_ptr<engine::Engine> m_engine;
};

// Whether every query found its path (the ends lie on the ground, both sides
// of the wall joined by the passage), each with its two ends at least.
bool EveryQueryFound(const benchmark::State& state, size_t paths, size_t points) {
  return paths == static_cast<size_t>(state.iterations()) * kQueries && points >= 2 * paths;
}

// Whether every object left where it stood and keeps to the field.
template <class Position>
bool EveryOneMoved(const std::vector<engine::Vector3>& starts, Position position) {
  for (size_t i = 0; i < starts.size(); ++i) {
    const engine::Vector3 p = position(i);
    if (p == starts[i] || p.x < 0 || p.x > 40 || p.z < 0 || p.z > 40) return false;
  }
  return true;
}

void BM_Movement_PathFinder1000(benchmark::State& state) {
  BenchField field;
  if (!field.ready) return state.SkipWithError("field not loaded");
  const auto queries = Queries();
  std::vector<engine::Vector3> path;
  size_t points = 0, paths = 0;
  for (auto _ : state)
    for (const auto& [from, to] : queries) {
      paths += GNavPathFinder::Get()->Pathfinding(from, to, path, false);
      points += path.size();
    }
  benchmark::DoNotOptimize(points);
  if (!EveryQueryFound(state, paths, points)) state.SkipWithError("paths were not found");
  state.SetItemsProcessed(state.iterations() * kQueries);
}
BENCHMARK(BM_Movement_PathFinder1000)->Unit(benchmark::kMicrosecond);

// The plain way: the same searches on the mesh query, with no link cut and
// the lists kept between queries.
void BM_Plain_MeshQuery1000(benchmark::State& state) {
  BenchField field;
  if (!field.ready) return state.SkipWithError("field not loaded");
  const engine::NavMeshQuery& query = *GNavPathFinder::Get()->GetNavMeshQuery();
  const auto queries = Queries();
  std::vector<engine::NavPolyRef> corridor;
  std::vector<engine::NavStraightPathPoint> path;
  size_t points = 0, paths = 0;
  const engine::Vector3 extents(1, 5, 1);
  for (auto _ : state)
    for (const auto& [from, to] : queries) {
      engine::NavPolyRef a = 0, b = 0;
      engine::Vector3 pa, pb;
      if (!query.FindNearestPoly(from, extents, a, pa) || !query.FindNearestPoly(to, extents, b, pb)) continue;
      if (query.FindPath(a, b, pa, pb, corridor) && query.FindStraightPath(pa, pb, corridor, path)) {
        points += path.size();
        ++paths;
      }
    }
  benchmark::DoNotOptimize(points);
  if (!EveryQueryFound(state, paths, points)) state.SkipWithError("paths were not found");
  state.SetItemsProcessed(state.iterations() * kQueries);
}
BENCHMARK(BM_Plain_MeshQuery1000)->Unit(benchmark::kMicrosecond);

// 200 objects walking back and forth between two points of the ground.
void BM_Movement_200WalkersPerFrame(benchmark::State& state) {
  BenchField field;
  if (!field.ready) return state.SkipWithError("field not loaded");
  std::vector<GObject*> walkers;
  for (int i = 0; i < kObjects; ++i) {
    auto data = std::make_shared<GPlayerData>();
    data->ObjectId = ObjectGuid(static_cast<uint32_t>(i + 1), HighId::Player).Full;
    GObject* o = GPrefabTool::CreateInstance<GObject>(nullptr, "Walker");
    o->Create(data);
    o->SetPos(engine::Vector3(1.0f + static_cast<float>(i % 18), 0, 1.0f + static_cast<float>(i / 18)));
    o->Spawn();
    o->ChangeMoveSpeed(4);
    walkers.push_back(o);
  }
  std::vector<engine::Vector3> starts;
  for (GObject* o : walkers) starts.push_back(o->GetPos());
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 60 == 0)
      for (GObject* o : walkers) {
        const engine::Vector3 p = o->GetPos();
        o->Move(p, engine::Vector3(p.x, 0, p.z < 20 ? 35.0f : 5.0f));
      }
    field.Step();
  }
  if (!EveryOneMoved(starts, [&](size_t i) { return walkers[i]->GetPos(); })) state.SkipWithError("a walker did not walk");
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_Movement_200WalkersPerFrame)->Unit(benchmark::kMicrosecond);

// The plain way: 200 transforms moved toward their targets in a loop.
void BM_Plain_200TransformsPerFrame(benchmark::State& state) {
  BenchField field;
  if (!field.ready) return state.SkipWithError("field not loaded");
  std::vector<engine::Transform*> walkers;
  std::vector<engine::Vector3> targets;
  for (int i = 0; i < kObjects; ++i) {
    engine::Transform* t = engine::GameObject::Create("Plain")->transform();
    t->SetPosition(engine::Vector3(1.0f + static_cast<float>(i % 18), 0.2f, 1.0f + static_cast<float>(i / 18)));
    walkers.push_back(t);
    targets.emplace_back(t->position().x, 0.2f, 35.0f);
  }
  const float step = 4 * 1.06f / 30.0f;
  std::vector<engine::Vector3> starts;
  for (engine::Transform* t : walkers) starts.push_back(t->position());
  for (auto _ : state)
    for (int i = 0; i < kObjects; ++i) {
      const engine::Vector3 p = walkers[static_cast<size_t>(i)]->position();
      engine::Vector3 d = targets[static_cast<size_t>(i)] - p;
      if (d.magnitude() <= step) {
        targets[static_cast<size_t>(i)].z = targets[static_cast<size_t>(i)].z > 20 ? 5.0f : 35.0f;
        continue;
      }
      walkers[static_cast<size_t>(i)]->SetPosition(p + d.normalized() * step);
    }
  if (!EveryOneMoved(starts, [&](size_t i) { return walkers[i]->position(); })) state.SkipWithError("a walker did not walk");
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_Plain_200TransformsPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
