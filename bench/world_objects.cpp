// 200 monsters of the sample content, each given a property bag per frame (Hp,
// Mp, RunSpeed and its position, with change handlers on Hp and RunSpeed as
// the unit classes register them) and stepped by the engine's frame (movement,
// shadow and model steps of every object), against the plainest way to do the
// same work: 200 plain records whose fields are set by comparing each bag
// name in turn, with the two handlers called directly, and a loop that moves
// each record's transform. The same bags as one UPDATE_OBJECT message through
// its handler, against Boost.JSON and a hash map.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include <boost/json.hpp>

#include "BenchEngine.h"
#include "BenchWorld.h"
#include "engine/Application.h"
#include "engine/File.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "net/protocol/GMonsterData.h"
#include "world/monsters/GMonster.h"
#include "world/objects/GObjectMgr.h"
#include "handlers/WorldObjectHandlers.h"
#include "net/KavraResponse.h"

namespace {

constexpr int kObjects = 200;

// One bag per object: Hp, Mp, RunSpeed and the position.
std::vector<GPropertyBag> Bags() {
  std::vector<GPropertyBag> bags;
  for (int i = 0; i < kObjects; ++i)
    bags.push_back(GPropertyBag{{"Hp", int64_t{1000 - (1 + i) % 900}},
                                {"Mp", int64_t{(3 + i) % 100}},
                                {"RunSpeed", 4.5},
                                {"X", static_cast<double>(i % 20) + 0.01},
                                {"Z", static_cast<double>(i / 20)}});
  return bags;
}

// Whether a record holds a bag's values.
bool HoldsBag(const GMonsterData& d, const GPropertyBag& bag) {
  auto number = [&](const char* name) {
    auto it = bag.find(std::string_view(name));
    return it == bag.end() ? -1.0
           : std::holds_alternative<int64_t>(it->second) ? static_cast<double>(std::get<int64_t>(it->second))
                                                         : std::get<double>(it->second);
  };
  return d.Hp == number("Hp") && d.Mp == number("Mp") && d.RunSpeed == static_cast<float>(number("RunSpeed")) &&
         d.X == static_cast<float>(number("X")) && d.Z == static_cast<float>(number("Z"));
}

class BenchWorld : BenchEngine {
 public:
  BenchWorld() : BenchEngine("bench_world_objects", {"Monster", "Manager"}) {
    benchworld::LoadSampleUnits();
    for (int i = 0; i < kObjects; ++i) {
      auto data = GMonster::IndexToMonsterData(i % 2 ? 2001 : 2002);
      data->X = static_cast<float>(i % 20);
      data->Z = static_cast<float>(i / 20);
      GMonster* m = GObjectMgr::Get()->CreateMonster(data->ObjectId, data);
      if (!m) continue;
      m->AddPropertyChangeEvent<GUnitData>("Hp", [this](const GBagValue&, const GBagValue&) { ++handled; });
      m->AddPropertyChangeEvent<GUnitData>("RunSpeed", [this, m](const GBagValue&, const GBagValue& v) {
        m->ChangeMoveSpeed(static_cast<float>(std::get<double>(v)));
      });
      m->Spawn();
      monsters.push_back(m);
    }
    Step(2);
    ready = monsters.size() == static_cast<size_t>(kObjects) && monsters.front()->IsSafeRes();
  }
  using BenchEngine::Step;

  // Whether every monster's record holds its bag.
  bool HoldBags(const std::vector<GPropertyBag>& bags) const {
    for (size_t i = 0; i < monsters.size(); ++i)
      if (!HoldsBag(*monsters[i]->GetMonsterData(), bags[i])) return false;
    return true;
  }

  std::vector<GMonster*> monsters;
  int64_t handled = 0;
  bool ready = false;
};

void BM_WorldObjects_BagsAndFrame(benchmark::State& state) {
  BenchWorld world;
  if (!world.ready) {
    state.SkipWithError("world not built");
    return;
  }
  const std::vector<GPropertyBag> bags = Bags();
  for (auto _ : state) {
    for (int i = 0; i < kObjects; ++i) world.monsters[i]->NotifyChangeProperty(bags[i]);
    world.Step();
  }
  benchmark::DoNotOptimize(world.handled);
  if (!world.HoldBags(bags)) state.SkipWithError("the bags were not applied");
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_WorldObjects_BagsAndFrame)->Unit(benchmark::kMicrosecond);

void BM_WorldObjects_BagsOnly(benchmark::State& state) {
  BenchWorld world;
  if (!world.ready) {
    state.SkipWithError("world not built");
    return;
  }
  const std::vector<GPropertyBag> bags = Bags();
  for (auto _ : state)
    for (int i = 0; i < kObjects; ++i) world.monsters[i]->NotifyChangeProperty(bags[i]);
  benchmark::DoNotOptimize(world.handled);
  if (!world.HoldBags(bags)) state.SkipWithError("the bags were not applied");
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_WorldObjects_BagsOnly)->Unit(benchmark::kMicrosecond);

// The plain way: fields set by name comparisons, handlers called directly,
// and a loop over the scene objects instead of the engine's frame.
struct PlainMonster {
  GMonsterData data;
  float moveSpeed = 0;
  engine::Transform* transform = nullptr;
};

void ApplyPlain(PlainMonster& m, const GPropertyBag& bag, int64_t& handled) {
  for (const auto& [name, value] : bag) {
    if (name == "Hp") {
      m.data.Hp = static_cast<int32_t>(std::get<int64_t>(value));
      ++handled;
    } else if (name == "Mp") {
      m.data.Mp = static_cast<int32_t>(std::get<int64_t>(value));
    } else if (name == "RunSpeed") {
      m.data.RunSpeed = static_cast<float>(std::get<double>(value));
      m.moveSpeed = m.data.RunSpeed;
    } else if (name == "X") {
      m.data.X = static_cast<float>(std::get<double>(value));
    } else if (name == "Z") {
      m.data.Z = static_cast<float>(std::get<double>(value));
    }
  }
}

void BM_Plain_BagsAndLoop(benchmark::State& state) {
  engine::Console::SetStandardErrorEnabled(false);
  engine::ApplicationSettings s;
  const std::string root =
      (std::filesystem::temp_directory_path() / ("bench_world_plain_" + std::to_string(::getpid()))).string();
  s.dataPath = root + "/data";
  s.persistentDataPath = root + "/persistent";
  std::filesystem::create_directories(s.dataPath);
  {
    engine::Engine eng(s);
    std::vector<PlainMonster> monsters(kObjects);
    for (auto& m : monsters) m.transform = engine::GameObject::Create("Plain")->transform();
    const std::vector<GPropertyBag> bags = Bags();
    int64_t handled = 0;
    for (auto _ : state) {
      for (int i = 0; i < kObjects; ++i) ApplyPlain(monsters[i], bags[i], handled);
      for (auto& m : monsters) m.transform->SetPosition(engine::Vector3(m.data.X, m.data.Y, m.data.Z));
    }
    benchmark::DoNotOptimize(handled);
    for (int i = 0; i < kObjects; ++i)
      if (!HoldsBag(monsters[i].data, bags[i]) || monsters[i].transform->position().x != monsters[i].data.X) {
        state.SkipWithError("the bags were not applied");
        break;
      }
    state.SetItemsProcessed(state.iterations() * kObjects);
  }
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_Plain_BagsAndLoop)->Unit(benchmark::kMicrosecond);

void BM_Plain_BagsOnly(benchmark::State& state) {
  std::vector<PlainMonster> monsters(kObjects);
  const std::vector<GPropertyBag> bags = Bags();
  int64_t handled = 0;
  for (auto _ : state)
    for (int i = 0; i < kObjects; ++i) ApplyPlain(monsters[i], bags[i], handled);
  benchmark::DoNotOptimize(handled);
  for (int i = 0; i < kObjects; ++i)
    if (!HoldsBag(monsters[i].data, bags[i])) {
      state.SkipWithError("the bags were not applied");
      break;
    }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_Plain_BagsOnly)->Unit(benchmark::kMicrosecond);

// The same bags arriving as one UPDATE_OBJECT message, handled by the client's
// handler: the body read into its record, each monster found in the registry,
// its properties notified, its record copied over and given back. Beside it
// the plain way: the body parsed by Boost.JSON, each monster found in a hash
// map and its fields set by name comparisons.
std::string UpdateBody(const std::vector<uint64_t>& ids) {
  const std::vector<GPropertyBag> bags = Bags();
  std::string body = R"({"Objects":{)";
  for (size_t i = 0; i < ids.size(); ++i) {
    body += (i ? ",\"" : "\"") + std::to_string(ids[i]) + "\":{";
    bool first = true;
    for (const auto& [name, value] : bags[i]) {
      body += (first ? "\"" : ",\"") + name + "\":" +
              (std::holds_alternative<int64_t>(value) ? std::to_string(std::get<int64_t>(value))
                                                      : std::to_string(std::get<double>(value)));
      first = false;
    }
    body += "}";
  }
  return body + "}}";
}

class BenchUpdateObject : public Handler_UpdateObject {
 public:
  bool Handle(const KavraResponse& r) { return OnHandle(nullptr, r); }
};

void BM_Handler_UpdateObject(benchmark::State& state) {
  BenchWorld world;
  if (!world.ready) {
    state.SkipWithError("world not built");
    return;
  }
  std::vector<uint64_t> ids;
  for (GMonster* m : world.monsters) ids.push_back(m->GetObjectID());
  const KavraResponse response(OperationCode::UPDATE_OBJECT, UpdateBody(ids), 0);
  BenchUpdateObject handler;
  benchmark::IterationCount handled = 0;
  for (auto _ : state) {
    const bool ok = handler.Handle(response);
    benchmark::DoNotOptimize(ok);
    handled += ok;
  }
  benchmark::DoNotOptimize(world.handled);
  if (handled != state.iterations() || !world.HoldBags(Bags())) state.SkipWithError("the message was not applied");
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_Handler_UpdateObject)->Unit(benchmark::kMicrosecond);

void BM_Plain_UpdateMessage(benchmark::State& state) {
  std::vector<uint64_t> ids;
  std::unordered_map<uint64_t, PlainMonster> monsters;
  for (int i = 0; i < kObjects; ++i) {
    ids.push_back(0xF160000000000001ull + static_cast<uint64_t>(i));
    monsters[ids.back()] = {};
  }
  const std::string body = UpdateBody(ids);
  for (auto _ : state) {
    boost::json::value doc = boost::json::parse(body);
    for (const auto& [key, bag] : doc.as_object().at("Objects").as_object()) {
      auto it = monsters.find(std::stoull(std::string(key)));
      if (it == monsters.end()) continue;
      GMonsterData& d = it->second.data;
      for (const auto& [name, value] : bag.as_object()) {
        if (name == "Hp") d.Hp = value.to_number<int32_t>();
        else if (name == "Mp") d.Mp = value.to_number<int32_t>();
        else if (name == "RunSpeed") d.RunSpeed = value.to_number<float>();
        else if (name == "X") d.X = value.to_number<float>();
        else if (name == "Z") d.Z = value.to_number<float>();
      }
    }
    benchmark::DoNotOptimize(monsters);
  }
  const std::vector<GPropertyBag> bags = Bags();
  for (int i = 0; i < kObjects; ++i)
    if (!HoldsBag(monsters[ids[static_cast<size_t>(i)]].data, bags[static_cast<size_t>(i)])) {
      state.SkipWithError("the message was not applied");
      break;
    }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_Plain_UpdateMessage)->Unit(benchmark::kMicrosecond);

}  // namespace
