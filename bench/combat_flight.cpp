// Projectile flight per frame: 1,000 missiles in flight, each a pooled
// projectile whose straight flight the flight engine steps and whose expiry
// the projectile manager checks, stepped by the engine's frame; beside a
// plain loop that moves 1,000 transforms along the same paths.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GClientStartup.h"
#include "combat/flight/GTweenerMgr.h"
#include "combat/projectiles/GProjectileMgr.h"
#include "core/GSeams.h"
#include "core/GSingletoneMgr.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/File.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "startup/GAssetBundleMgr.h"

namespace {

constexpr int kMissiles = 1000;
constexpr float kDt = 1.0f / 30.0f;
constexpr float kSpeed = 2.0f;
// At speed 2 this takes 50,000 seconds, or 1.5 million frames of 1/30 second.
constexpr float kReach = 100000.0f;  // far enough never to arrive while measured

// The direction has unit length, so start + dir * distance is the point reached after that
// distance.
struct Path {
  engine::Vector3 start, dir;
};

// Paths from a grid of starts, in directions all around.
std::vector<Path> Paths() {
  // The starts form a grid 40 wide and 25 deep at height 1; missile 999 begins at x = 39, z = 24.
  // Each heading is turned 7.3 degrees further about the up axis, which keeps every flight level.
  std::vector<Path> paths;
  for (int i = 0; i < kMissiles; ++i) {
    const engine::Vector3 start(static_cast<float>(i % 40), 1.0f, static_cast<float>(i / 40));
    const engine::Quaternion turn = engine::Quaternion::AngleAxis(static_cast<float>(i) * 7.3f, engine::Vector3::up());
    paths.push_back({start, turn * engine::Vector3::forward()});
  }
  return paths;
}

// Builds an engine on a temporary data folder holding a single effect template. The process id in
// the folder name keeps runs at the same time from deleting each other's files.
class BenchWorld {
 public:
  BenchWorld() {
    engine::Console::SetStandardErrorEnabled(false);
    m_root = (std::filesystem::temp_directory_path() / ("bench_combat_flight_" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(m_root);
    engine::ApplicationSettings s;
    s.dataPath = m_root + "/data";
    s.persistentDataPath = m_root + "/persistent";
    std::filesystem::create_directories(s.dataPath + "/Resources/Effects");
    // The folder has to exist before this write, and the template before Shot asks for it as
    // Effects/EF_Bench. The ready flag reports this write alone.
    ready = engine::File::WriteAllBytesAtomic(s.dataPath + "/Resources/Effects/EF_Bench.prefab",
                                              R"({"root": {"name": "EF_Bench"}})");
    m_engine = std::make_unique<engine::Engine>(s);
    GClientStartup::RegisterSubsystems();
    AssetBundles::GAssetBundleMgr::Get()->m_TargetResouces = true;
  }
  // Teardown runs from user to used: singletons first, then the engine, then the seams, and the
  // files once nothing is left running on them.
  ~BenchWorld() {
    GSingletoneMgr::Get()->Clear();
    m_engine.reset();
    GSeams::Reset();
    std::filesystem::remove_all(m_root);
  }
  // The step is fixed rather than taken from the clock, so the callers can work out the elapsed
  // time by adding kDt per frame.
  void Step() { m_engine->StepFrames(1, kDt); }
  bool ready = false;

 private:
  std::string m_root;
  std::unique_ptr<engine::Engine> m_engine;
};

// Whether every point is where its path puts it after `elapsed` seconds.
template <class Position>
bool AllOnTheirPaths(const std::vector<Path>& paths, float elapsed, Position position) {
  // The position callback maps an index to a point, which lets both benchmarks share this test.
  // The tolerance grows with the distance flown, since rounding adds up over many steps: 0.01 at
  // the start, 0.61 after 60 units.
  for (size_t i = 0; i < paths.size(); ++i) {
    const engine::Vector3 expected = paths[i].start + paths[i].dir * (kSpeed * elapsed);
    if (engine::Vector3::Distance(position(i), expected) > 1e-2f * (1 + kSpeed * elapsed)) return false;
  }
  return true;
}

void BM_Flight_1000ProjectilesPerFrame(benchmark::State& state) {
  BenchWorld world;
  if (!world.ready) return state.SkipWithError("template not written");
  const std::vector<Path> paths = Paths();
  GProjectileMgr* projectiles = GProjectileMgr::Get();
  std::vector<GProjectile*> missiles;
  for (const Path& p : paths)
    missiles.push_back(projectiles->Shot(std::string("Effects/EF_Bench"), engine::Vector3::one(), p.start,
                                         p.start + p.dir * kReach, kSpeed, eEaseType::Linear,
                                         GProjectile::eType::Common, nullptr, {}));
  for (GProjectile* m : missiles)
    if (!m) return state.SkipWithError("a missile was not shot");
  // The flights leave in the first frame and step from the second on.
  world.Step();
  // This second step makes the first move, so elapsed starts at one kDt instead of two, and the
  // launch work stays out of the timing.
  world.Step();
  float elapsed = kDt;
  for (auto _ : state) {
    world.Step();
    elapsed += kDt;
  }
  // Both the flight engine and the manager must still hold exactly 1,000 entries; otherwise later
  // frames had less work and the time would be too low. The counts are tested before the missile
  // pointers are followed again.
  if (GTweenerMgr::Get()->Count() != static_cast<size_t>(kMissiles) || projectiles->GetDatas().size() != missiles.size())
    state.SkipWithError("missiles stopped flying");
  else if (!AllOnTheirPaths(paths, elapsed, [&](size_t i) { return missiles[i]->ResourceGo->transform()->position(); }))
    state.SkipWithError("a missile left its path");
  // An item is one missile moved for one frame.
  state.SetItemsProcessed(state.iterations() * kMissiles);
}
BENCHMARK(BM_Flight_1000ProjectilesPerFrame)->Unit(benchmark::kMicrosecond);

// The plain way: 1,000 transforms set along the same paths in a loop.
void BM_Plain_1000PointsPerFrame(benchmark::State& state) {
  // The world is needed for the game objects to live in, but it is never stepped here, so the
  // timing holds the transform writes without the engine's frame.
  BenchWorld world;
  if (!world.ready) return state.SkipWithError("template not written");
  const std::vector<Path> paths = Paths();
  std::vector<engine::Transform*> points;
  for (const Path& p : paths) {
    engine::Transform* t = engine::GameObject::Create("Plain")->transform();
    t->SetPosition(p.start);
    points.push_back(t);
  }
  // There is no launch frame to wait for, so time starts at zero and the first pass already moves
  // the points.
  float elapsed = 0;
  for (auto _ : state) {
    elapsed += kDt;
    for (size_t i = 0; i < points.size(); ++i) {
      // Each position is worked out afresh from the start, not added to the previous one, so
      // position errors do not pile up.
      points[i]->SetPosition(paths[i].start + paths[i].dir * (kSpeed * elapsed));
      points[i]->SetRotation(engine::Quaternion::LookRotation(paths[i].dir));
    }
  }
  if (!AllOnTheirPaths(paths, elapsed, [&](size_t i) { return points[i]->position(); }))
    state.SkipWithError("a point left its path");
  state.SetItemsProcessed(state.iterations() * kMissiles);
}
BENCHMARK(BM_Plain_1000PointsPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
