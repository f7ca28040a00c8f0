// One engine frame with many active behaviours (Update + LateUpdate + a routine
// each), against a plain loop of virtual calls over the same objects.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Console.h"
#include "engine/Engine.h"

namespace {

struct Spinner : engine::Behaviour {
  float angle = 0;
  void Update() override { angle += engine::Time::deltaTime(); }
  void LateUpdate() override { angle *= 0.999f; }
};

engine::Routine Ticker(int& n) {
  for (;;) {
    ++n;
    co_await engine::NextFrame{};
  }
}

void BM_EngineFrame(benchmark::State& state) {
  engine::Console::SetStandardErrorEnabled(false);
  engine::Engine eng;
  const int count = static_cast<int>(state.range(0));
  int ticks = 0;
  for (int i = 0; i < count; ++i) {
    auto* go = engine::GameObject::Create("spinner");
    auto* s = go->AddComponent<Spinner>();
    s->StartCoroutine(Ticker(ticks));
  }
  eng.Step(1.0f / 30.0f);
  for (auto _ : state) eng.Step(1.0f / 30.0f);
  benchmark::DoNotOptimize(ticks);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_EngineFrame)->Arg(1000)->Arg(10000);

struct PlainBase {
  virtual ~PlainBase() = default;
  virtual void Update() = 0;
  virtual void LateUpdate() = 0;
};
struct PlainSpinner : PlainBase {
  float angle = 0;
  void Update() override { angle += 1.0f / 30.0f; }
  void LateUpdate() override { angle *= 0.999f; }
};

void BM_PlainVirtualLoop(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<PlainBase>> objs;
  for (int i = 0; i < count; ++i) objs.push_back(std::make_unique<PlainSpinner>());
  for (auto _ : state) {
    for (auto& o : objs) o->Update();
    for (auto& o : objs) o->LateUpdate();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PlainVirtualLoop)->Arg(1000)->Arg(10000);

}  // namespace
