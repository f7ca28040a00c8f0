// The core runtime's per-frame and per-spawn work: the per-frame update of many
// state machines against a plain loop of virtual calls into the same states,
// and a pool's hand-out and return against making and dropping the object.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/GObjectPoolGroup.h"
#include "core/GStateCtrl.h"
#include "engine/Console.h"
#include "engine/Engine.h"

namespace {

enum class eUnitState : int32_t { None = 0, Stand = 1, Move = 2, Spell = 3 };

struct CountingState : GStateBase<eUnitState> {
  int ticks = 0;
  void Update() override { ++ticks; }
};
struct Stand : CountingState {};
struct Move : CountingState {};
struct Spell : CountingState {};

struct UnitCtrl : GStateCtrl<eUnitState> {
  bool Init(GStateOwner owner) override {
    GStateCtrl::Init(owner);
    AddState<Stand>(eUnitState::Stand);
    AddState<Move>(eUnitState::Move);
    AddState<Spell>(eUnitState::Spell);
    AddAllow_AllToAll();
    return true;
  }
};

void BM_StateCtrlUpdate(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<UnitCtrl>> units;
  for (int i = 0; i < count; ++i) {
    auto u = std::make_unique<UnitCtrl>();
    u->Init(u.get());
    u->Change(eUnitState::Move);
    units.push_back(std::move(u));
  }
  for (auto _ : state)
    for (auto& u : units) u->Update();
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_StateCtrlUpdate)->Arg(1000);

void BM_PlainStateUpdate(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<CountingState>> states;
  for (int i = 0; i < count; ++i) states.push_back(std::make_unique<Move>());
  for (auto _ : state)
    for (auto& s : states) s->Update();
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PlainStateUpdate)->Arg(1000);

// A change of state with both phases reported at once.
void BM_StateCtrlChange(benchmark::State& state) {
  UnitCtrl u;
  u.Init(&u);
  u.Change(eUnitState::Stand);
  bool toMove = true;
  for (auto _ : state) {
    benchmark::DoNotOptimize(u.Change(toMove ? eUnitState::Move : eUnitState::Stand));
    toMove = !toMove;
  }
}
BENCHMARK(BM_StateCtrlChange);

struct Shot {
  float x = 0, y = 0, z = 0;
  int target = 0;
};

void BM_PoolAllocFree(benchmark::State& state) {
  engine::Console::SetStandardErrorEnabled(false);
  engine::Engine eng;
  const int burst = static_cast<int>(state.range(0));
  GObjectPoolGroup<int, std::shared_ptr<Shot>> pool;
  pool.Create(nullptr);
  pool.PreCreate(1, burst);
  std::vector<std::shared_ptr<Shot>> out(burst);
  for (auto _ : state) {
    for (int i = 0; i < burst; ++i) out[i] = pool.AllocItem(1);
    for (int i = burst - 1; i >= 0; --i) pool.FreeItem(out[i]);
  }
  state.SetItemsProcessed(state.iterations() * burst);
}
BENCHMARK(BM_PoolAllocFree)->Arg(16)->Arg(128);

void BM_MakeAndDrop(benchmark::State& state) {
  const int burst = static_cast<int>(state.range(0));
  std::vector<std::shared_ptr<Shot>> out(burst);
  for (auto _ : state) {
    for (int i = 0; i < burst; ++i) out[i] = std::make_shared<Shot>();
    for (int i = burst - 1; i >= 0; --i) out[i].reset();
  }
  state.SetItemsProcessed(state.iterations() * burst);
}
BENCHMARK(BM_MakeAndDrop)->Arg(16)->Arg(128);

}  // namespace
