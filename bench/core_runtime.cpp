// The core runtime's per-frame and per-spawn work: the per-frame update of many
// state machines against a plain loop of virtual calls into the same states,
// and a pool's hand-out and return against making and dropping the object.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/GObjectPoolGroup.h"
#include "core/GStateCtrl.h"
#include "engine/Console.h"
#include "engine/Engine.h"

namespace {

// Measures a state machine and an object pool beside plain code, with counters checked after each
// timed loop so that skipped work is reported as an error. UnitCtrl registers three states built
// on CountingState, whose tick counter gives both update cases the same small virtual call. Init
// registers the states, so it has to run before Change selects one. The pool case creates and
// fills its pool first, then takes and returns bursts of Shot through a vector that outlives the
// loop.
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
    // The controller is its own owner. It lives on the heap, so this pointer stays valid when the
    // unique_ptr moves into the vector.
    u->Init(u.get());
    u->Change(eUnitState::Move);
    units.push_back(std::move(u));
  }
  for (auto _ : state)
    for (auto& u : units) u->Update();
  // Every unit's current state ran once per iteration.
  for (auto& u : units) {
    // The cast gives null when there is no current state, which fails the case like a wrong count.
    // The test is for equality, so an extra update during setup would fail it too.
    auto* s = dynamic_cast<CountingState*>(u->GetCurrentState());
    if (!s || s->ticks != state.iterations()) {
      state.SkipWithError("a state missed updates");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_StateCtrlUpdate)->Arg(1000);

void BM_PlainStateUpdate(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<CountingState>> states;
  for (int i = 0; i < count; ++i) states.push_back(std::make_unique<Move>());
  for (auto _ : state)
    for (auto& s : states) s->Update();
  for (auto& s : states)
    if (s->ticks != state.iterations()) {
      state.SkipWithError("a state missed updates");
      break;
    }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PlainStateUpdate)->Arg(1000);

// A change of state with both phases reported at once.
void BM_StateCtrlChange(benchmark::State& state) {
  UnitCtrl u;
  u.Init(&u);
  u.Change(eUnitState::Stand);
  bool toMove = true;
  benchmark::IterationCount changed = 0;
  for (auto _ : state) {
    // The machine starts in Stand and the target flips after each pass, so no request names the
    // state it should already be in.
    const bool done = u.Change(toMove ? eUnitState::Move : eUnitState::Stand);
    benchmark::DoNotOptimize(done);
    changed += done;
    toMove = !toMove;
  }
  // toMove already names the next target, so the current state must be the other one: after 3
  // changes toMove is false and the state must be Move.
  if (changed != state.iterations() || u.GetCurrentStateType() != (toMove ? eUnitState::Stand : eUnitState::Move))
    state.SkipWithError("a change did not happen");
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
  benchmark::IterationCount handedOut = 0, returned = 0;
  for (auto _ : state) {
    for (int i = 0; i < burst; ++i) handedOut += (out[i] = pool.AllocItem(1)) != nullptr;
    // Items go back in reverse order of hand-out. Their pointers stay in `out` for the duplicate
    // check after the loop.
    for (int i = burst - 1; i >= 0; --i) returned += pool.FreeItem(out[i]);
  }
  // Every request got an item and gave it back, the burst's items all different.
  std::sort(out.begin(), out.end());
  if (handedOut != state.iterations() * burst || returned != handedOut ||
      std::adjacent_find(out.begin(), out.end()) != out.end())
    state.SkipWithError("the pool handed out too few items");
  state.SetItemsProcessed(state.iterations() * burst);
}
BENCHMARK(BM_PoolAllocFree)->Arg(16)->Arg(128);

void BM_MakeAndDrop(benchmark::State& state) {
  const int burst = static_cast<int>(state.range(0));
  std::vector<std::shared_ptr<Shot>> out(burst);
  benchmark::IterationCount made = 0;
  for (auto _ : state) {
    for (int i = 0; i < burst; ++i) made += (out[i] = std::make_shared<Shot>()) != nullptr;
    // `out` holds the only reference, so each reset frees its object inside the timed loop.
    for (int i = burst - 1; i >= 0; --i) out[i].reset();
  }
  if (made != state.iterations() * burst) state.SkipWithError("objects were not made");
  state.SetItemsProcessed(state.iterations() * burst);
}
BENCHMARK(BM_MakeAndDrop)->Arg(16)->Arg(128);

}  // namespace
